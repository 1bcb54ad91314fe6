<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/aboutdialog.cpp" line="+68"/>
        <source>About </source>
        <translation>Hakkında: </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Hidden picture</source>
        <translation>Gizli resim</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Program icon</source>
        <translation>Program simgesi</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More information</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Web site</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Acknowledgements...</source>
        <translation>Teşekkürler…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to uninstall...</source>
        <translation>Nasıl kaldırılır…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>License...</source>
        <translation>Lisans…</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File not found!</source>
        <translation>Dosya bulunamadı!</translation>
    </message>
</context>
<context>
    <name>ActiveFilters</name>
    <message>
        <location filename="../convert/filters/activefilters.cpp" line="+31"/>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 frame</source>
        <translation>1 kare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames</source>
        <translation>%1 kare</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fade In %1</source>
        <translation>Belirme %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fade Out %1</source>
        <translation>Kararma %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>fit without padding</source>
        <translation>kenar boşluksuz sığdır</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fit</source>
        <translation>sığdır</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Filters: %1</source>
        <translation>Filtreler: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>yok</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../convert/run/batchrun.cpp" line="+209"/>
        <source>The output exists already: %1
</source>
        <translation>Çıktı zaten var: %1
</translation>
    </message>
    <message>
        <location filename="../convert/run/entryrun.cpp" line="+166"/>
        <source>The chunks encoded apart cannot be joined into this output.
</source>
        <translation>Ayrı kodlanan dilimler bu çıktıda birleştirilemiyor.
</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Note: %1
</source>
        <translation>Not: %1
</translation>
    </message>
    <message>
        <location filename="../convert/run/targetattempts.cpp" line="+37"/>
        <source>%1 takes no target size.</source>
        <translation>%1 hedef boyut almaz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A target size needs one output file; %1 writes segments.</source>
        <translation>Hedef boyut tek bir çıktı dosyası gerektirir; %1 parçalar yazar.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No temporary folder for the passes&apos; log: %1</source>
        <translation>Geçişlerin günlüğü için geçici klasör yok: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The output is %1 bytes, %2% of the target: encoding again at %3 kbit/s.
</source>
        <translation>Çıktı %1 bayt, hedefin %%2 kadarı: %3 kbit/s ile yeniden kodlanıyor.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The encode at the higher rate failed: the first output stays.
</source>
        <translation>Daha yüksek hızdaki kodlama başarısız oldu: ilk çıktı kalıyor.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output is %1 bytes, over the target size: the first output stays.
</source>
        <translation>Çıktı %1 bayt, hedef boyutun üzerinde: ilk çıktı kalıyor.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, smaller than the first: the first output stays.
</source>
        <translation>Çıktı %1 bayt, ilkinden küçük: ilk çıktı kalıyor.
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The encoder&apos;s best quality is smaller than the target: the output is as good as it gets.</source>
        <translation>Kodlayıcının en iyi kalitesi hedeften küçük: çıktı bundan iyi olamaz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output stays under 90% of the target.</source>
        <translation>Çıktı hedefin yüzde 90&apos;ının altında kalıyor.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Size: %1 bytes, %2% of the target.
</source>
        <translation>Boyut: %1 bayt, hedefin %%2&apos;si.
</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>The output is %1 bytes, over the target size of %2 bytes.
</source>
        <translation>Çıktı %1 bayt, %2 baytlık hedef boyutun üzerinde.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, over the target size of %2 bytes: encoding again at %3 kbit/s.
</source>
        <translation>Çıktı %1 bayt, %2 baytlık hedef boyutun üzerinde: %3 kbit/s ile yeniden kodlanıyor.
</translation>
    </message>
    <message>
        <location filename="../convert/run/entrycheck.cpp" line="+105"/>
        <source>The encoder stopped responding.
</source>
        <translation>Kodlayıcı yanıt vermeyi bıraktı.
</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/run/chunkedencode.cpp" line="+119"/>
        <source>Split into %n chunks.
</source>
        <translation>
            <numerusform>%n dilime ayrıldı.
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kept from an earlier run:%1
</source>
        <translation>Önceki bir çalışmadan saklananlar:%1
</translation>
    </message>
    <message>
        <location filename="../convert/plan/fileparts.cpp" line="+111"/>
        <location filename="../convert/run/chunkedencode.cpp" line="+38"/>
        <source>sound</source>
        <translation>ses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chunk %1</source>
        <translation>dilim %1</translation>
    </message>
    <message>
        <location filename="../convert/run/chunkedencode.cpp" line="+2"/>
        <source>join</source>
        <translation>birleştirme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chunk %1 of %2</source>
        <translation>dilim %1 / %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Encoding %1: %2
</source>
        <translation>Kodlanıyor (%1): %2
</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The kept %1 is damaged: encoded again.
</source>
        <translation>Saklanan %1 bozuk: yeniden kodlandı.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The %1 failed:
</source>
        <translation>Başarısız oldu (%1):
</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Joining: %1
</source>
        <translation>Birleştiriliyor: %1
</translation>
    </message>
    <message>
        <location filename="../convert/plan/partrun.cpp" line="+73"/>
        <source>The input cannot be read.</source>
        <translation>Girdi okunamıyor.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The input can no longer be encoded in chunks.</source>
        <translation>Girdi artık dilimler halinde kodlanamıyor.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The part cannot be read through: %1</source>
        <translation>Parça baştan sona okunamıyor: %1</translation>
    </message>
</context>
<context>
    <name>BoundedLog</name>
    <message>
        <location filename="../convert/encoder/boundedlog.cpp" line="+48"/>
        <source>[earlier output left out: %1]
</source>
        <translation>[önceki çıktı atlandı: %1]
</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The output </source>
        <extracomment>How the run&apos;s own sentences about an output begin; each translated sentence must begin with the translation given here.</extracomment>
        <translation>Çıktı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk is full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder stopped responding</source>
        <translation>Kodlayıcı yanıt vermeyi bıraktı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The checker </source>
        <translation>Denetleyici </translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/cliarguments.cpp" line="+56"/>
        <source>unknown option %1</source>
        <translation>bilinmeyen seçenek %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 takes no value</source>
        <translation>%1 değer almaz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 needs a value</source>
        <translation>%1 bir değer gerektirir</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>bad value for %1: %2</source>
        <translation>%1 için geçersiz değer: %2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>no folders to watch given</source>
        <translation>izlenecek klasör verilmedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no files given</source>
        <translation>dosya verilmedi</translation>
    </message>
    <message>
        <location filename="../cli/cliinputs.cpp" line="+32"/>
        <source>cannot resolve the current folder: %1</source>
        <translation>geçerli klasör belirlenemiyor: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no video files in %1</source>
        <translation>%1 içinde video dosyası yok</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--watch: not a folder: %1</source>
        <translation>--watch: klasör değil: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the destination is not valid UTF-8: %1</source>
        <translation>hedef geçerli UTF-8 değil: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--overlay: no such file: %1</source>
        <translation>--overlay: böyle bir dosya yok: %1</translation>
    </message>
    <message>
        <location filename="../cli/progressline.cpp" line="+13"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%2 dosyadan %1 tamamlandı, %3 çalışıyor</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ETA %1</source>
        <translation>Kalan süre %1</translation>
    </message>
    <message>
        <location filename="../cli/reportlines.cpp" line="+41"/>
        <source>write error: %1</source>
        <translation>yazma hatası: %1</translation>
    </message>
    <message>
        <location filename="../cli/terminalprogress.cpp" line="+74"/>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Paused (press p to go on)</source>
        <translation>Duraklatıldı (devam etmek için p tuşuna basın)</translation>
    </message>
    <message>
        <location filename="../cli/watchloop.cpp" line="+21"/>
        <source>cannot create the destination %1: %2</source>
        <translation>%1 hedefi oluşturulamıyor: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>watching %1 (%2) for video files, converting to %3, until SIGINT or SIGTERM</source>
        <translation>%1 (%2) video dosyaları için izleniyor, %3 konumuna dönüştürülüyor, SIGINT veya SIGTERM gelene dek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 folder</source>
        <translation>1 klasör</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 folders</source>
        <translation>%1 klasör</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cannot watch the folders: %1</source>
        <translation>klasörler izlenemiyor: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none could be watched</source>
        <translation>hiçbiri izlenemedi</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+23"/>
        <source>scale to W by H; with fit, fit inside W by H keeping the shape (as the input is shown) and pad to W by H with black, centred; with fit-nopad, fit inside W by H at an even size of its own</source>
        <translation>W × H boyutuna ölçekle; fit ile, şekli (girdinin gösterildiği gibi) koruyarak W × H içine sığdır ve ortalayıp siyahla W × H boyutuna doldur; fit-nopad ile, W × H içine kendine ait çift bir boyutta sığdır</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keep W by H from left L, top T</source>
        <translation>soldan L, üstten T başlayarak W × H alanı tut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pad to W by H, picture at AW, AH</source>
        <translation>W × H boyutuna doldur, resim AW, AH konumunda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lay IMAGE over the video at L:T (default %2:%3)</source>
        <translation>IMAGE resmini videonun üzerine L:T konumunda yerleştir (varsayılan %2:%3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>draw TEXT</source>
        <translation>TEXT metnini çiz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>where the text goes (default %1:%2)</source>
        <translation>metnin konumu (varsayılan %1:%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s size (default %1)</source>
        <translation>metnin boyutu (varsayılan %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s colour (default %1)</source>
        <translation>metnin rengi (varsayılan %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fade in from frame F over L frames; or in seconds, written with an s: Es over the first E s, Ss:Es from S s to E s (default colour %3)</source>
        <translation>F karesinden başlayarak L kare boyunca belirerek gir; ya da s ile yazılan saniyelerle: Es ilk E s boyunca, Ss:Es S s&apos;den E s&apos;ye (varsayılan renk %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>fade out from frame F over L frames; or in seconds, counted back from each file&apos;s end: As over the last A s, As:Bs from A s to B s before the end, the last B s staying COLOR (default colour %3)</source>
        <translation>F karesinden başlayarak L kare boyunca kararak çık; ya da her dosyanın sonundan geriye sayılan saniyelerle: As son A s boyunca, As:Bs sondan A s öncesinden B s öncesine, son B s COLOR renginde kalır (varsayılan renk %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>balance red, green and blue</source>
        <translation>kırmızı, yeşil ve maviyi dengele</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>turn a quarter clockwise or counter-clockwise, a half, or flip horizontally or vertically</source>
        <translation>saat yönünde veya saat yönünün tersine çeyrek tur, yarım tur döndür ya da yatay veya dikey çevir</translation>
    </message>
    <message>
        <location filename="../convert/run/runoptions.cpp" line="+123"/>
        <source>openh264 gives H.264 where the container takes it,
mpeg4 the profile&apos;s own encoder (default %1)</source>
        <translation>openh264, kapsayıcının kabul ettiği yerde H.264 üretir, mpeg4 profilin kendi kodlayıcısını kullanır (varsayılan %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert N files at once; 0: one per processor
(default %1)</source>
        <translation>N dosyayı aynı anda dönüştür; 0: işlemci başına bir (varsayılan %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>how each output is checked before it is OK: quick
reads the encoder&apos;s log (no write error, and the
output lasts as long as the input); full also opens
the output with ffprobe and decodes it whole; none
trusts the encoder&apos;s exit status (default %1)</source>
        <translation>her çıktının OK sayılmadan önce nasıl denetlendiği: quick kodlayıcının günlüğünü okur (yazma hatası yok ve çıktı girdi kadar sürüyor); full ayrıca çıktıyı ffprobe ile açar ve baştan sona çözer; none kodlayıcının çıkış durumuna güvenir (varsayılan %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>copy a stream as it is when the profile would make
the same codec of it and no filter applies (H.264
only in 8-bit 4:2:0, profiles Baseline, Main or
High; H.265 and AV1 in 4:2:0, 8 or 10 bits); the
others are encoded (default: off)</source>
        <translation>profil bir akıştan aynı kodeği üretecekse ve hiçbir
filtre uygulanmıyorsa akışı olduğu gibi kopyala
(H.264 yalnızca 8 bit 4:2:0 ve Baseline, Main veya
High profillerinde; H.265 ve AV1 4:2:0, 8 veya 10 bit
olarak); diğerleri kodlanır (varsayılan: kapalı)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>encode a long file&apos;s picture in chunks cut at key
frames, each at least 30 s, on the slots of --jobs,
and its sound once, then join them: auto makes as
many chunks as slots, N that many; finished chunks
are kept beside the output until it is done, so a
run again after a crash encodes only those missing
(default %1)</source>
        <translation>uzun bir dosyanın görüntüsünü anahtar karelerden
kesilen, her biri en az 30 sn olan dilimler hâlinde
--jobs yuvalarında, sesini ise bir kez kodla, sonra
birleştir: auto yuva sayısı kadar dilim oluşturur, N
o kadar; biten dilimler çıktı tamamlanana dek
çıktının yanında tutulur, böylece bir çökmeden sonra
yeniden çalıştırma yalnızca eksik olanları kodlar
(varsayılan %1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>which sound tracks each output keeps: all (each
with its language, title and flags), the default
one, or those in the languages named, in that
order (fra,eng; the default one when none is).
WAV, MP3 and FLV hold one: the default or the
first wanted (default %1)</source>
        <translation>her çıktının hangi ses parçalarını tuttuğu: all (her
biri dili, başlığı ve bayraklarıyla), varsayılan
parça ya da adı verilen dillerdekiler, bu sırayla
(fra,eng; hiçbiri yoksa varsayılan parça). WAV, MP3
ve FLV tek parça tutar: varsayılanı veya istenen
ilkini (varsayılan %1)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>which subtitles each output keeps, with a file
beside the input (clip.srt, clip.en.srt, .ass,
.vtt) as one more: all, none, those in the
languages named, or burn one (LANG&apos;s, else the
default) into the picture after the filters. Text
becomes the container&apos;s form (mov_text in MP4/MOV,
WebVTT in WEBM); what a container cannot hold is
left out and named on standard error (default %1)</source>
        <translation>her çıktının hangi altyazıları tuttuğu; girdinin
yanındaki bir dosya (clip.srt, clip.en.srt, .ass,
.vtt) bir altyazı daha sayılır: all, none, adı
verilen dillerdekiler ya da birini (LANG dilindekini,
yoksa varsayılanı) filtrelerden sonra görüntüye
gömmek için burn. Metin, kapsayıcının biçimine
dönüşür (MP4/MOV içinde mov_text, WEBM içinde
WebVTT); bir kapsayıcının tutamadığı dışarıda
bırakılır ve standart hatada bildirilir (varsayılan
%1)</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>put the files found in a FOLDER at the same place
below DIR/&lt;that folder&apos;s name&gt;, creating folders
as needed; other files go to DIR itself</source>
        <translation>bir FOLDER içinde bulunan dosyaları DIR/&lt;o klasörün adı&gt; altında aynı yere koy, gerektiğinde klasör oluştur; diğer dosyalar doğrudan DIR içine gider</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>when the output&apos;s name is taken: number writes
&quot;name (2).ext&quot;; skip leaves a file whose output is
there (not empty) unconverted, its line says
Exists; replace puts the new output over the old
one once it is complete, never over the input
(default %1)</source>
        <translation>çıktının adı alınmışsa: number &quot;ad (2).ext&quot; yazar; skip, çıktısı (boş olmayan) zaten var olan bir dosyayı dönüştürmeden bırakır, satırında Exists yazar; replace yeni çıktıyı tamamlanınca eskisinin yerine koyar, asla girdinin yerine koymaz (varsayılan %1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the video encoder&apos;s own rate control and an audio
bit rate to match: high keeps the most detail, small
makes the smallest files; default, the default,
leaves the encoder&apos;s own settings. WAV, MP3 and GIF
are made the same at every level</source>
        <translation>video kodlayıcısının kendi hız denetimi ve buna uygun bir ses bit hızı: high en çok ayrıntıyı korur, small en küçük dosyaları üretir; default, yani varsayılan, kodlayıcının kendi ayarlarını bırakır. WAV, MP3 ve GIF her düzeyde aynı üretilir</translation>
    </message>
    <message>
        <location filename="../cli/clioptions.cpp" line="+26"/>
        <source>the output format, in any letter case (default %1):
%2
(mp4-hevc: MP4 with H.265; mkv-av1, webm-av1: AV1)</source>
        <translation>çıktı biçimi, büyük veya küçük harfle (varsayılan
%1):
%2
(mp4-hevc: H.265 ile MP4; mkv-av1, webm-av1: AV1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>destination folder, created when missing (default:
the current folder)</source>
        <translation>hedef klasör, yoksa oluşturulur (varsayılan: geçerli klasör)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>take the profile, the quality, the filters, the name
pattern, the track rules and the settings that shape
the outputs from a built-in preset (%1),
one saved in the window, or a preset file; the
options after it change what it set</source>
        <translation>profili, kaliteyi, filtreleri, ad şablonunu, parça
kurallarını ve çıktıları biçimlendiren ayarları yerleşik
bir hazır ayardan (%1), pencerede kaydedilmiş bir hazır
ayardan veya bir hazır ayar dosyasından al; ondan sonraki
seçenekler onun ayarladıklarını değiştirir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>name each output by PATTERN, the profile&apos;s extension
added (default {name}); the placeholders:
%1</source>
        <translation>her çıktıyı PATTERN şablonuyla adlandır, profilin
uzantısı eklenir (varsayılan {name}); yer tutucular:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make each output at most SIZE, and close to it: a
bit rate from the length (of the range) in two
passes where the encoder takes them, encoded once
more when over; SIZE as 25MB, 700KB or 8MiB (MB:
10^6 bytes, MiB: 2^20); sets --quality target-size</source>
        <translation>her çıktıyı en fazla SIZE boyutunda ve ona yakın yap:
kodlayıcı destekliyorsa iki geçişte, (aralığın)
süresinden hesaplanan bir bit hızıyla; aşılırsa bir
kez daha kodlanır; SIZE 25MB, 700KB veya 8MiB gibi
(MB: 10^6 bayt, MiB: 2^20); --quality target-size
ayarlar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>convert each file from time T on (frame-accurate);
T in seconds (90, 12.5) or [HH:]MM:SS[.frac]</source>
        <translation>her dosyayı T anından itibaren dönüştür (kare
hassasiyetinde); T saniye olarak (90, 12.5) veya
[HH:]MM:SS[.frac] biçiminde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>convert each file up to time T</source>
        <translation>her dosyayı T anına kadar dönüştür</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert T of each file, from --start or the start</source>
        <translation>her dosyanın T kadarını --start konumundan veya baştan itibaren dönüştür</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>keep running: convert the video files under each
FOLDER, then each new one there or in a new
subfolder once it is complete (closed, and unchanged
for %1 s), each once, until SIGINT or SIGTERM; an
output that exists is skipped unless --existing
says otherwise</source>
        <translation>çalışmaya devam et: her FOLDER altındaki video dosyalarını, ardından orada veya yeni bir alt klasörde beliren her yeni dosyayı tamamlandığında (kapatılmış ve %1 s boyunca değişmemiş) birer kez, SIGINT veya SIGTERM gelene dek dönüştür; --existing aksini söylemedikçe var olan bir çıktı atlanır</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>print each encoder command instead of running it</source>
        <translation>her kodlayıcı komutunu çalıştırmak yerine yazdır</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the encoder&apos;s output for each file that fails</source>
        <translation>başarısız olan her dosya için kodlayıcının çıktısını yazdır</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>instead of converting, write the picture at time T of
each file, through the filters, as a PNG into the
destination, named as the output but ending in .png
(clip.mp4 gives clip.png, or clip (2).png when that is
taken); T in seconds (90, 12.5) or [HH:]MM:SS[.frac]
(1:30, 00:01:30.5); with a range, T counts from its
start (--start 10 --preview 2: the input at 12 s)</source>
        <translation>dönüştürmek yerine, her dosyanın T anındaki resmini filtrelerden geçirerek hedefe PNG olarak yaz; adı çıktınınki gibidir ama .png ile biter (clip.mp4 için clip.png, bu ad alınmışsa clip (2).png); T saniye olarak (90, 12.5) veya [HH:]MM:SS[.frac] biçiminde (1:30, 00:01:30.5); bir aralıkla T, aralığın başından sayılır (--start 10 --preview 2: girdinin 12. saniyesi)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>instead of converting, write into DIR a plan of
numbered tasks, one per file, with these options,
for hosts that share DIR and the files to run with
--task (a Slurm job array, GNU Parallel)</source>
        <translation>dönüştürmek yerine DIR içine, dosya başına bir tane
olmak üzere, bu seçeneklerle numaralı görevlerden
oluşan bir plan yaz; DIR&apos;i ve dosyaları paylaşan ana
makinelerin --task ile çalıştırması için (bir Slurm
iş dizisi, GNU Parallel)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --plan: the folder that the files, the
destination and the overlay lie below, which the
plan names them from (default: /)</source>
        <translation>--plan ile: dosyaların, hedefin ve bindirmenin
altında bulunduğu, planın onları adlandırırken esas
aldığı klasör (varsayılan: /)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run task N of the plan in DIR: DIR N; a task that
is done is left alone, one another host holds is
refused, one whose host died is run again</source>
        <translation>DIR içindeki planın N numaralı görevini çalıştır: DIR
N; tamamlanmış bir göreve dokunulmaz, başka bir ana
makinenin tuttuğu görev reddedilir, ana makinesi
çökmüş görev yeniden çalıştırılır</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>print how many tasks of the plan in DIR are done,
failed, running and not started, each failed one
with the end of its log, and the failed numbers as
a Slurm array (1,4-6) to run again</source>
        <translation>DIR içindeki planın kaç görevinin tamamlandığını,
başarısız olduğunu, çalıştığını ve başlamadığını,
başarısız olanların her birini günlüğünün sonuyla
birlikte ve başarısız numaraları yeniden çalıştırmak
için bir Slurm dizisi (1,4-6) olarak yazdır</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print the report of the plan in DIR, one line per
file as a batch does; exit 0 only when all are OK</source>
        <translation>DIR içindeki planın raporunu, bir toplu işin yaptığı
gibi dosya başına bir satırla yazdır; yalnızca hepsi
OK ise 0 ile çık</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print this help and exit</source>
        <translation>bu yardımı göster ve çık</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the version and exit</source>
        <translation>sürümü göster ve çık</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>every later argument is a file</source>
        <translation>sonraki her argüman bir dosyadır</translation>
    </message>
</context>
<context>
    <name>CliUsage</name>
    <message>
        <location filename="../cli/cliusage.cpp" line="+92"/>
        <location line="+13"/>
        <source>usage: ambrell-cli [OPTION]... FILE|FOLDER...
       ambrell-cli --watch [OPTION]... FOLDER...
       ambrell-cli --plan DIR [--root DIR] [OPTION]... FILE|FOLDER...
       ambrell-cli --task DIR N | --status DIR | --finish DIR</source>
        <translation>kullanım: ambrell-cli [OPTION]... FILE|FOLDER...
          ambrell-cli --watch [OPTION]... FOLDER...
          ambrell-cli --plan DIR [--root DIR] [OPTION]... FILE|FOLDER...
          ambrell-cli --task DIR N | --status DIR | --finish DIR</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Try &apos;ambrell-cli --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için &apos;ambrell-cli --help&apos; komutunu deneyin.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Converts each FILE, and the video files under each FOLDER, with ffmpeg in the
order given, and prints a line per file:
the status (OK, Error, Stopped, Skipped or Exists), a tab, the input, a tab,
the output.</source>
        <translation>Her FILE dosyasını ve her FOLDER altındaki video dosyalarını verilen sırayla ffmpeg ile dönüştürür ve her dosya için bir satır yazdırır: durum (OK, Error, Stopped, Skipped veya Exists), bir sekme, girdi, bir sekme, çıktı.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options (a value may also follow &apos;=&apos;, as in --profile=mkv):</source>
        <translation>Seçenekler (bir değer --profile=mkv örneğindeki gibi &apos;=&apos; işaretinden sonra da gelebilir):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters (each off unless given):</source>
        <translation>Filtreler (verilmedikçe her biri kapalı):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR is a name (white, DarkOrange), #RRGGBB, 0xRRGGBB, either with AA for
its opacity, or random; @ and an opacity from 0.0 to 1.0 (or 0x00 to 0xff)
may follow, as in red@0.5. Examples: --resize 640:360:fit,
--fade-in 0s:1.5s, --fade-out 2s:black (the last 2 s of each file, to black).</source>
        <translation>COLOR bir addır (white, DarkOrange), #RRGGBB, 0xRRGGBB, ikisi de saydamlık için AA ile, ya da random; ardından red@0.5 örneğindeki gibi @ ve 0.0 ile 1.0 (veya 0x00 ile 0xff) arasında bir saydamlık gelebilir. Örnekler: --resize 640:360:fit, --fade-in 0s:1.5s, --fade-out 2s:black (her dosyanın son 2 s&apos;si, siyaha).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --chunks, a file that was cut short by a crash keeps its finished chunks:
the same command run again encodes only those missing.</source>
        <translation>--chunks ile, bir çökme yüzünden yarıda kalan dosya biten dilimlerini saklar:
aynı komut yeniden çalıştırıldığında yalnızca eksik olanlar kodlanır.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In a terminal, p or space pauses every encoder and goes on again; Ctrl-Z
pauses them and stops the program until it is continued (fg).</source>
        <translation>Bir terminalde p veya boşluk tuşu tüm kodlayıcıları duraklatır
ve yeniden sürdürür; Ctrl-Z onları duraklatır ve program
sürdürülene kadar (fg) onu durdurur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run the same command again with --keep-tree --existing=skip to finish an
interrupted batch or to convert only what is new in a growing folder.</source>
        <translation>Yarıda kalmış bir toplu işi bitirmek veya büyüyen bir klasörde yalnızca yeni olanı dönüştürmek için aynı komutu --keep-tree --existing=skip ile yeniden çalıştırın.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A plan spreads a batch over hosts that share DIR and the files: --plan writes
it (task numbers 0 to N-1), each host runs tasks with --task, --status tells
what is done and what failed, --finish prints the report. --task exits 0
when its file is OK or Exists (now or before), 1 otherwise.</source>
        <translation>Bir plan, bir toplu işi DIR&apos;i ve dosyaları paylaşan ana makinelere dağıtır:
--plan onu yazar (görev numaraları 0 ile N-1 arası), her ana makine --task ile
görevleri çalıştırır, --status neyin tamamlandığını ve neyin başarısız
olduğunu söyler, --finish raporu yazdırır. --task, dosyası OK veya Exists ise
(şimdi ya da önceden) 0, değilse 1 ile çıkar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit status: 0 when every file is OK or Exists; 1 when one is not or the run
was interrupted (Ctrl-C); 2 on a usage error. With --watch a signal is the
usual end: 0 when every file converted was OK or Exists, 1 when one was not or
an encoder had to be stopped.</source>
        <translation>Çıkış durumu: her dosya OK veya Exists ise 0; biri değilse veya çalışma kesildiyse (Ctrl-C) 1; kullanım hatasında 2. --watch ile olağan son bir sinyaldir: dönüştürülen her dosya OK veya Exists idiyse 0, biri değildiyse veya bir kodlayıcının durdurulması gerektiyse 1.</translation>
    </message>
</context>
<context>
    <name>ClipRange</name>
    <message>
        <location filename="../convert/format/cliprange.cpp" line="+43"/>
        <source>The range ends at %1, before it starts (%2).</source>
        <translation>Aralık %1 anında, başlamadan önce (%2) bitiyor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The range starts at %1, after the input&apos;s end (%2).</source>
        <translation>Aralık %1 anında, girdinin sonundan (%2) sonra başlıyor.</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <location filename="../ui/colorfield.cpp" line="+46"/>
        <source>Choose a colour</source>
        <translation>Bir renk seçin</translation>
    </message>
</context>
<context>
    <name>ColorValue</name>
    <message>
        <location filename="../convert/filters/colorvalue.cpp" line="+209"/>
        <source>The alpha after &quot;@&quot; must be a number from 0.0 to 1.0 or 0x00 to 0xff.</source>
        <translation>&quot;@&quot; sonrasındaki alfa, 0.0 ile 1.0 veya 0x00 ile 0xff arasında bir sayı olmalıdır.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No colour is given.</source>
        <translation>Renk verilmedi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A colour by number has six or eight hex digits: #RRGGBB or #RRGGBBAA.</source>
        <translation>Sayıyla verilen bir renk altı veya sekiz onaltılık basamaktan oluşur: #RRGGBB veya #RRGGBBAA.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No colour is named &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; adında bir renk yok.</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <location filename="../ui/destinationchooser.cpp" line="+28"/>
        <location line="+1"/>
        <source>Change Destination Folder</source>
        <translation>Hedef klasörü değiştir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select folder:</source>
        <translation>Klasör seçin:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Folder not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>Klasör bulunamadı!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <location filename="../convert/intake/droppedfiles.cpp" line="+48"/>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>Video dosyaları (%1);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>EncoderAvailability</name>
    <message>
        <location filename="../ui/encoderavailability.cpp" line="+18"/>
        <source>OpenH264 (not in this ffmpeg: libx264 is used)</source>
        <translation>OpenH264 (bu ffmpeg&apos;de yok: libx264 kullanılır)</translation>
    </message>
</context>
<context>
    <name>EncoderExit</name>
    <message>
        <location filename="../convert/encoder/encoderexit.cpp" line="+25"/>
        <source>The encoder could not be started: </source>
        <translation>Kodlayıcı başlatılamadı: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The encoder ended with exit status %1.</source>
        <translation>Kodlayıcı %1 çıkış durumuyla sonlandı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The encoder was ended abnormally.</source>
        <translation>Kodlayıcı olağan dışı biçimde sonlandırıldı.</translation>
    </message>
</context>
<context>
    <name>EntryOutput</name>
    <message>
        <location filename="../convert/output/entryoutput.cpp" line="+10"/>
        <source>The destination folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>&quot;%1&quot; hedef klasörü oluşturulamıyor: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The output is empty.
</source>
        <translation>Çıktı boş.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be put in place: </source>
        <translation>Çıktı yerine konamıyor: </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file name is not valid UTF-8: </source>
        <translation>Dosya adı geçerli UTF-8 değil: </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Çıktı dosyası &quot;%1&quot; yazılamıyor: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output file &quot;%1&quot; cannot be created: %2.</source>
        <translation>Çıktı dosyası &quot;%1&quot; oluşturulamıyor: %2.</translation>
    </message>
</context>
<context>
    <name>ErrorLogDialog</name>
    <message>
        <location filename="../ui/errorlogdialog.h" line="+15"/>
        <source>ERROR</source>
        <translation>HATA</translation>
    </message>
</context>
<context>
    <name>ExistingOutput</name>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="+37"/>
        <source> It gets the next free name.</source>
        <translation> Sıradaki boş adı alır.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The output &quot;%1&quot; would replace the input.</source>
        <translation>Çıktı &quot;%1&quot; girdinin yerini alırdı.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is an M3U8 playlist, so it is not replaced.</source>
        <translation>&quot;%1&quot; bir M3U8 çalma listesi olduğundan değiştirilmez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a regular file, so it is not replaced.</source>
        <translation>&quot;%1&quot; normal bir dosya olmadığından değiştirilmez.</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <location filename="../ui/feedbackdialog.cpp" line="+66"/>
        <source> feedback</source>
        <translation> geri bildirimi</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>I like it!</source>
        <translation>Beğendim!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Like</source>
        <translation>Beğen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dislike it!</source>
        <translation>Beğenmedim!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dislike</source>
        <translation>Beğenme</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>We would really appreciate your feedback.</source>
        <translation>Geri bildiriminiz bizim için çok değerli.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What did you like or dislike?</source>
        <translation>Neyi beğendiniz ya da beğenmediniz?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Include my e-mail:</source>
        <translation>E-posta adresimi ekle:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E-mail address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+2"/>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+49"/>
        <source>Failure</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Invalid e-mail address!</source>
        <translation>Geçersiz e-posta adresi!</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Geri bildiriminiz alındı.<byte value="xd"/><byte value="xd"/>Teşekkürler!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Bir şeyler ters gitti. Geri bildiriminiz iletilemedi.<byte value="xd"/><byte value="xd"/>Lütfen daha sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>FilterChain</name>
    <message>
        <location filename="../convert/filters/filterchain.cpp" line="+166"/>
        <source>The fade-out counts back from the end of the file in seconds, but the length of this file is unknown.</source>
        <translation>Kararma, dosyanın sonundan geriye saniye olarak sayılır, ancak bu dosyanın süresi bilinmiyor.</translation>
    </message>
</context>
<context>
    <name>FilterFields</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+42"/>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+9"/>
        <location line="+58"/>
        <location line="+9"/>
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Width:</source>
        <translation>Genişlik:</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Height:</source>
        <translation>Yükseklik:</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Keep aspect ratio</source>
        <translation>En-boy oranını koru</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit without padding</source>
        <translation>Kenar boşluksuz sığdır</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Left:</source>
        <translation>Sol:</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Top:</source>
        <translation>Üst:</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Image File:</source>
        <translation>Resim dosyası:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Text:</source>
        <translation>Metin:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font Size:</source>
        <translation>Yazı boyutu:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text colour</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fade-in</source>
        <translation>Belirme</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>First Frame:</source>
        <translation>İlk kare:</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+20"/>
        <source>Last Frame:</source>
        <translation>Son kare:</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The fade-in colour</source>
        <translation>Belirme rengi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From (s):</source>
        <translation>Başlangıç (sn):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Seconds from the start of each file</source>
        <translation>Her dosyanın başından itibaren saniye</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>To (s):</source>
        <translation>Bitiş (sn):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fade-out</source>
        <translation>Kararma</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The fade-out colour</source>
        <translation>Kararma rengi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From end (s):</source>
        <translation>Sondan başlangıç (sn):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade starts</source>
        <translation>Her dosyanın sonundan önceki saniye: kararma başlar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To end (s):</source>
        <translation>Sondan bitiş (sn):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade is complete, and the rest stays the colour</source>
        <translation>Her dosyanın sonundan önceki saniye: kararma tamamlanır ve kalan kısım bu renkte kalır</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Red:</source>
        <translation>Kırmızı:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green:</source>
        <translation>Yeşil:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue:</source>
        <translation>Mavi:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Frames</source>
        <translation>Kare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>90 degrees clockwise</source>
        <translation>Saat yönünde 90 derece</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90 degrees counterclockwise</source>
        <translation>Saat yönünün tersine 90 derece</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>180 degrees</source>
        <translation>180 derece</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip horizontally</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertically</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 &quot;%2&quot; cannot be used. %3</source>
        <translation>%1 &quot;%2&quot; kullanılamıyor. %3</translation>
    </message>
</context>
<context>
    <name>FinishNotice</name>
    <message>
        <location filename="../ui/finishnotice.cpp" line="+9"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>When finished</source>
        <translation>Bitince</translation>
    </message>
</context>
<context>
    <name>FolderScanFeed</name>
    <message>
        <location filename="../ui/folderscanfeed.cpp" line="+78"/>
        <source>Scanning %1 – %2 video files found</source>
        <translation>Taranıyor: %1 – %2 video dosyası bulundu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No new video files found</source>
        <translation>Yeni video dosyası bulunamadı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 file added</source>
        <translation>1 dosya eklendi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files added</source>
        <translation>%1 dosya eklendi</translation>
    </message>
</context>
<context>
    <name>FullCheck</name>
    <message>
        <location filename="../convert/checks/fullcheck.cpp" line="+158"/>
        <source>The output holds %1 of the %2 video streams planned.</source>
        <translation>Çıktı, planlanan %2 video akışından %1 tanesini içeriyor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 sound tracks planned.</source>
        <translation>Çıktı, planlanan %2 ses parçasından %1 tanesini içeriyor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output holds %1 of the %2 subtitles planned.</source>
        <translation>Çıktı, planlanan %2 altyazıdan %1 tanesini içeriyor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 attachments planned.</source>
        <translation>Çıktı, planlanan %2 ekten %1 tanesini içeriyor.</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Sound track %1</source>
        <translation>%1. ses parçası</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound track %1 (%2)</source>
        <translation>%1. ses parçası (%2)</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>%1 lasts %2 s of the input&apos;s %3 s.</source>
        <translation>%1, girdinin %3 sn süresinin %2 sn kadarını sürüyor.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output cannot be opened%1.</source>
        <translation>Çıktı açılamıyor%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output holds no video stream.</source>
        <translation>Çıktıda video akışı yok.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds no audio stream.</source>
        <translation>Çıktıda ses akışı yok.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output does not state its duration.</source>
        <translation>Çıktı süresini bildirmiyor.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The output does not decode cleanly: %1</source>
        <translation>Çıktı sorunsuz çözülemiyor: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be decoded.</source>
        <translation>Çıktı çözülemiyor.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The decoded picture lasts %1 s of the input&apos;s %2 s.</source>
        <translation>Çözülen görüntü, girdinin %2 sn süresinin %1 sn kadarını sürüyor.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 decodes to %2 s of the input&apos;s %3 s.</source>
        <translation>%1, girdinin %3 sn süresinin %2 sn kadarına çözülüyor.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The checker %1 could not be started: %2</source>
        <translation>Denetleyici %1 başlatılamadı: %2</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <location filename="../convert/checks/inputcheck.cpp" line="+21"/>
        <source>The input &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not converted.</source>
        <translation>&quot;%1&quot; girdisi normal bir dosya olmadığından (klasör, boru veya aygıt) dönüştürülmez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The overlay picture &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not used.</source>
        <translation>&quot;%1&quot; bindirme resmi normal bir dosya olmadığından (klasör, boru veya aygıt) kullanılmaz.</translation>
    </message>
</context>
<context>
    <name>JobListCommands</name>
    <message>
        <location filename="../ui/jobcommands.cpp" line="+45"/>
        <source>Add Folder</source>
        <translation>Klasör ekle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+18"/>
        <source>File not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>Dosya bulunamadı!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>JobListKeeper</name>
    <message>
        <location filename="../ui/joblistkeeper.cpp" line="+61"/>
        <location line="+8"/>
        <source>The job list cannot be kept in %1 (%2).</source>
        <translation>İş listesi %1 içinde tutulamıyor (%2).</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Another Ambrell window keeps its job list in %1; this window&apos;s list is not kept.</source>
        <translation>Başka bir Ambrell penceresi iş listesini %1 içinde tutuyor; bu pencerenin listesi tutulmuyor.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The saved job list %1 was ignored: %2.</source>
        <translation>Kayıtlı iş listesi %1 yok sayıldı: %2.</translation>
    </message>
</context>
<context>
    <name>JobListModel</name>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="+91"/>
        <source>In the added folder: %1</source>
        <translation>Eklenen klasörde: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Video File</source>
        <translation>Video dosyası</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>Aralık</translation>
    </message>
</context>
<context>
    <name>JobListStore</name>
    <message>
        <location filename="../convert/jobs/jobliststore.cpp" line="+27"/>
        <source>the list is larger than %1 MiB</source>
        <translation>liste %1 MiB&apos;den büyük</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB&apos;den büyük</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The job list cannot be kept in %1 (%2); it will not come back if Ambrell ends without closing.</source>
        <translation>İş listesi %1 içinde tutulamıyor (%2); Ambrell kapatılmadan sonlanırsa liste geri gelmez.</translation>
    </message>
</context>
<context>
    <name>JobStatus</name>
    <message>
        <location filename="../convert/jobs/jobstate.cpp" line="+21"/>
        <source>Checking</source>
        <translation>Denetleniyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exists</source>
        <translation>Zaten var</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="-32"/>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <location filename="../convert/checks/outputcheck.cpp" line="+7"/>
        <source>&amp;Quick</source>
        <translation>&amp;Hızlı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Full</source>
        <translation>&amp;Tam</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../convert/run/runoptions.cpp" line="-136"/>
        <source>&amp;Off</source>
        <translation>&amp;Kapalı</translation>
    </message>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="-64"/>
        <source>Add a &amp;Number</source>
        <translation>&amp;Numara ekle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>&amp;Atla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <location filename="../convert/run/finishaction.cpp" line="+7"/>
        <source>&amp;Do Nothing</source>
        <translation>&amp;Hiçbir şey yapma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit Ambrell</source>
        <translation>&amp;Ambrell&apos;i kapat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Suspend</source>
        <translation>As&amp;kıya al</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Power Off</source>
        <translation>&amp;Bilgisayarı kapat</translation>
    </message>
    <message>
        <location filename="../convert/run/runoptions.cpp" line="-31"/>
        <source>&amp;Mpeg4</source>
        <translation>&amp;Mpeg4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OpenH264</source>
        <translation>&amp;OpenH264</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Automatic</source>
        <translation>&amp;Otomatik</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;All Tracks</source>
        <translation>&amp;Tüm parçalar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default Track Only</source>
        <translation>Yalnızca &amp;varsayılan parça</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;All</source>
        <translation>&amp;Tümü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;None</source>
        <translation>&amp;Hiçbiri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Burn into the Picture</source>
        <translation>&amp;Görüntüye göm</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Encoder</source>
        <translation>&amp;Kodlayıcı</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simultaneous &amp;Conversions</source>
        <translation>Eşzamanlı &amp;dönüştürmeler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;Outputs</source>
        <translation>Çıktıları de&amp;netle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show E&amp;rrors</source>
        <translation>&amp;Hataları göster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cop&amp;y Streams When Possible</source>
        <translation>Mümkünse akışları k&amp;opyala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams that already have the profile&apos;s codec are copied, not encoded</source>
        <translation>Profilin kodeğine zaten sahip akışlar kodlanmaz, kopyalanır</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Keep Folder Structure</source>
        <translation>Klasör &amp;yapısını koru</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>When the Output E&amp;xists</source>
        <translation>Çıktı &amp;varsa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>W&amp;hen Finished</source>
        <translation>&amp;Bitince</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Split &amp;Long Files</source>
        <translation>&amp;Uzun dosyaları böl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A long file&apos;s picture is encoded in chunks at once, then joined</source>
        <translation>Uzun bir dosyanın görüntüsü aynı anda dilimler hâlinde kodlanır, sonra birleştirilir</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Audio Tracks</source>
        <translation>&amp;Ses parçaları</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+28"/>
        <source>&amp;Languages...</source>
        <translation>&amp;Diller…</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Sound tracks in these languages, in order (fra,eng):</source>
        <translation>Bu dillerdeki ses parçaları, sırayla (fra,eng):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;ubtitles</source>
        <translation>&amp;Altyazılar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Subtitles in these languages (eng,fra), or burn:LANG to burn one:</source>
        <translation>Bu dillerdeki altyazılar (eng,fra) veya birini gömmek için burn:LANG:</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="+60"/>
        <source>Add Files</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files to the list</source>
        <translation>Listeye dosya ekle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Aboutbox</source>
        <translation>Hakkında penceresini göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Files...</source>
        <translation>Dosya &amp;ekle…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Fo&amp;lder...</source>
        <translation>&amp;Klasör ekle…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open &amp;Destination Folder</source>
        <translation>&amp;Hedef klasörü aç</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Convert</source>
        <translation>&amp;Dönüştür</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>D&amp;urdur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preview…</source>
        <translation>Ö&amp;nizleme…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Output &amp;Names…</source>
        <translation>&amp;Çıktı adları…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Online &amp;Help</source>
        <translation>Çevrimiçi &amp;yardım</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Update Notifications</source>
        <translation>&amp;Güncelleme bildirimleri</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send &amp;Feedback...</source>
        <translation>Geri &amp;bildirim gönder…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <translation>&amp;Hakkında…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open O&amp;utput</source>
        <translation>&amp;Çıktıyı aç</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in &amp;File Manager</source>
        <translation>&amp;Dosya yöneticisinde göster</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Output in File Ma&amp;nager</source>
        <translation>Çıktıyı dosya yöneticisinde gö&amp;ster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Lo&amp;g…</source>
        <translation>&amp;Günlüğü göster…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add F&amp;iles…</source>
        <translation>D&amp;osya ekle…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove from List</source>
        <translation>&amp;Listeden kaldır</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Clear List</source>
        <translation>Listeyi t&amp;emizle</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/jobview.cpp" line="+13"/>
        <source>Video files</source>
        <translation>Video dosyaları</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="+169"/>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>A conversion is running. Stop it and quit?</source>
        <translation>Bir dönüştürme sürüyor. Durdurulup çıkılsın mı?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <location filename="../ui/messagedialog.cpp" line="+88"/>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <location filename="../convert/output/namepattern.cpp" line="+56"/>
        <source>The name pattern has a &quot;{&quot; that is not closed.</source>
        <translation>Ad şablonunda kapatılmamış bir &quot;{&quot; var.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The name pattern has an unknown placeholder {%1}; known are %2.</source>
        <translation>Ad şablonunda bilinmeyen bir yer tutucu var: {%1}; bilinenler: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The name pattern makes a file name: it cannot hold &quot;/&quot;.</source>
        <translation>Ad şablonu bir dosya adı oluşturur: &quot;/&quot; içeremez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name pattern is empty.</source>
        <translation>Ad şablonu boş.</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <location filename="../ui/noticebar.cpp" line="+8"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notice</source>
        <translation>Bildirim</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close the notice</source>
        <translation>Bildirimi kapat</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../ui/openaddress.cpp" line="+20"/>
        <source>No program was found to open this address. Copy it to open it yourself:

</source>
        <translation>Bu adresi açacak bir program bulunamadı. Kendiniz açmak için kopyalayın:

</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../ui/fieldcontrols.cpp" line="+185"/>
        <source>: Choose</source>
        <translation>: Seç</translation>
    </message>
    <message>
        <location filename="../ui/optionspanel.cpp" line="+193"/>
        <source>Browse...</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>: Browse</source>
        <translation>: Gözat</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.gif);;All Files (*)</source>
        <translation>Resim dosyaları (*.png *.jpg *.jpeg *.bmp *.gif);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <location filename="../ui/optionssheets.cpp" line="+26"/>
        <source>Resize</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <location line="+11"/>
        <source>Output Size:</source>
        <translation>Çıktı boyutu:</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crop</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Position:</source>
        <translation>Başlangıç konumu:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Padding</source>
        <translation>Kenarlık</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add:</source>
        <translation>Ekle:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overlay Image</source>
        <translation>Resim</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image Position:</source>
        <translation>Resim konumu:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Position:</source>
        <translation>Metin konumu:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fade Effect</source>
        <translation>Geçiş</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Color Balance</source>
        <translation>Renk dengesi</translation>
    </message>
</context>
<context>
    <name>OutputNamesDialog</name>
    <message>
        <location filename="../ui/outputnamesdialog.cpp" line="+19"/>
        <source>Output Names</source>
        <translation>Çıktı adları</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name each output by this pattern (the profile&apos;s extension is added):</source>
        <translation>Her çıktıyı bu şablonla adlandır (profilin uzantısı eklenir):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name pattern</source>
        <translation>Ad şablonu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Placeholders: %1. {date} is the input&apos;s creation date when it holds one, else the day it was last changed.</source>
        <translation>Yer tutucular: %1. {date}, girdide varsa oluşturulma tarihi, yoksa son değiştirildiği gündür.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Select a file in the list to see its output&apos;s name here.</source>
        <translation>Çıktısının adını burada görmek için listeden bir dosya seçin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected file: %1</source>
        <translation>Seçili dosya: %1</translation>
    </message>
</context>
<context>
    <name>OutputPresets</name>
    <message>
        <location filename="../ui/outputpresets.cpp" line="+48"/>
        <source>Preset:</source>
        <translation>Hazır ayar:</translation>
    </message>
</context>
<context>
    <name>PartialOutput</name>
    <message>
        <location filename="../convert/output/partialoutput.cpp" line="+203"/>
        <source>No free name for the playlist&apos;s segments.</source>
        <translation>Çalma listesinin parçaları için boş ad yok.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Removed the unfinished output of a run that ended early: %1</source>
        <translation>Erken biten bir çalışmanın yarım kalan çıktısı kaldırıldı: %1</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <location filename="../convert/run/preset.cpp" line="+119"/>
        <source>Left out of the preset: %1.</source>
        <translation>Hazır ayarın dışında bırakıldı: %1.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>This is not a preset file: it is %1.</source>
        <translation>Bu bir hazır ayar dosyası değil: %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is not a preset file: it has no [Preset], [Output] or [Filters] section.</source>
        <translation>Bu bir hazır ayar dosyası değil: [Preset], [Output] veya [Filters] bölümü yok.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1, which is no &quot;key=value&quot;</source>
        <translation>&quot;anahtar=değer&quot; biçiminde olmayan %1. satır</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 = &quot;%2&quot;, not one of its values</source>
        <translation>%1 = &quot;%2&quot;, geçerli değerlerinden biri değil</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>it was written by a newer version (%1), whose additions this one does not know</source>
        <translation>daha yeni bir sürüm (%1) tarafından yazılmış; bu sürüm onun eklemelerini bilmiyor</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the section [%1]</source>
        <translation>[%1] bölümü</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the unknown key %1</source>
        <translation>bilinmeyen %1 anahtarı</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported</source>
        <translation>İçe aktarıldı</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <location filename="../ui/presetbox.cpp" line="+24"/>
        <source>Preset</source>
        <translation>Hazır ayar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the profile, the quality, the filters and the output settings at once</source>
        <translation>Profili, kaliteyi, filtreleri ve çıktı ayarlarını tek seferde ayarlar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preset menu</source>
        <translation>Hazır ayar menüsü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save, rename, delete, import or export presets</source>
        <translation>Hazır ayarları kaydet, yeniden adlandır, sil, içe veya dışa aktar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Save As…</source>
        <translation>&amp;Farklı kaydet…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Yeniden adlandır…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import…</source>
        <translation>&amp;İçe aktar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export…</source>
        <translation>&amp;Dışa aktar…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (built in)</source>
        <translation>%1 (yerleşik)</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+6"/>
        <source>Save Preset</source>
        <translation>Hazır ayarı kaydet</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Name of the preset:</source>
        <translation>Hazır ayarın adı:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; hazır ayarı değiştirilsin mi?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Preset</source>
        <translation>Hazır ayarı yeniden adlandır</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of the preset:</source>
        <translation>Hazır ayarın yeni adı:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete Preset</source>
        <translation>Hazır ayarı sil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; hazır ayarı silinsin mi?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Preset</source>
        <translation>Hazır ayarı içe aktar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Presets (*.ini)</source>
        <translation>Hazır ayarlar (*.ini)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Export Preset</source>
        <translation>Hazır ayarı dışa aktar</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <location filename="../convert/run/presetstore.cpp" line="+50"/>
        <source>There is no preset file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; adlı bir hazır ayar dosyası yok.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large for a preset file.</source>
        <translation>&quot;%1&quot; bir hazır ayar dosyası için çok büyük.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; bir dosya değil.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>&quot;%1&quot; okunamıyor: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>There is no preset &quot;%1&quot;; there are: %2.</source>
        <translation>&quot;%1&quot; adlı bir hazır ayar yok; olanlar: %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+26"/>
        <source>A preset needs a name.</source>
        <translation>Bir hazır ayarın adı olmalı.</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+26"/>
        <source>&quot;%1&quot; is a built-in preset&apos;s name.</source>
        <translation>&quot;%1&quot; yerleşik bir hazır ayarın adı.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>There is no folder for presets (no home folder).</source>
        <translation>Hazır ayarlar için klasör yok (ev klasörü yok).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The presets folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>&quot;%1&quot; hazır ayar klasörü oluşturulamıyor: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+26"/>
        <source>The preset cannot be written: %1.</source>
        <translation>Hazır ayar yazılamıyor: %1.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>A built-in preset cannot be renamed.</source>
        <translation>Yerleşik bir hazır ayar yeniden adlandırılamaz.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+22"/>
        <source>There is no preset &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; adlı bir hazır ayar yok.</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>There is a preset &quot;%1&quot; already.</source>
        <translation>&quot;%1&quot; adlı bir hazır ayar zaten var.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A built-in preset cannot be deleted.</source>
        <translation>Yerleşik bir hazır ayar silinemez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preset cannot be deleted: %1.</source>
        <translation>Hazır ayar silinemiyor: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (imported)</source>
        <translation> (içe aktarıldı)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>&quot;%1&quot; yazılamıyor: %2.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../convert/preview/previewrender.cpp" line="+88"/>
        <source>The encoder could not be started: %1</source>
        <translation>Kodlayıcı başlatılamadı: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The encoder made no picture.</source>
        <translation>Kodlayıcı resim üretmedi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder failed.</source>
        <translation>Kodlayıcı başarısız oldu.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewrequest.cpp" line="+42"/>
        <source>%1 holds sound only: there is no picture.</source>
        <translation>%1 yalnızca ses içeriyor: resim yok.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file holds no picture.</source>
        <translation>Dosyada resim yok.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file lasts only %1.</source>
        <translation>Dosya yalnızca %1 sürüyor.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewbatch.cpp" line="+114"/>
        <source>The range lasts only %1.</source>
        <translation>Aralık yalnızca %1 sürüyor.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../ui/previewdialog.cpp" line="+49"/>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Preview picture</source>
        <translation>Önizleme resmi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Set &amp;Start</source>
        <translation>&amp;Başlangıcı ayarla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range starts at this time</source>
        <translation>Seçili dosyaların aralığı bu anda başlar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set &amp;End</source>
        <translation>&amp;Sonu ayarla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range ends at this time</source>
        <translation>Seçili dosyaların aralığı bu anda biter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole File</source>
        <translation>&amp;Tüm dosya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files are converted whole</source>
        <translation>Seçili dosyalar bütünüyle dönüştürülür</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Range: %1</source>
        <translation>Aralık: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range: whole file</source>
        <translation>Aralık: tüm dosya</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Audio:</source>
        <translation>&amp;Ses:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ubtitles:</source>
        <translation>Alt&amp;yazılar:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Time:</source>
        <translation>&amp;Zaman:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Reading the file…</source>
        <translation>Dosya okunuyor…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select a file in the list to preview it.</source>
        <translation>Önizlemek için listeden bir dosya seçin.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No temporary folder for the picture: %1</source>
        <translation>Resim için geçici klasör yok: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rendering…</source>
        <translation>Oluşturuluyor…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The picture could not be read.</source>
        <translation>Resim okunamadı.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output size: %1×%2</source>
        <translation>Çıktı boyutu: %1×%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>QuickCheck</name>
    <message>
        <location filename="../convert/checks/quickcheck.cpp" line="+69"/>
        <source>The output lasts %1 s of the input&apos;s %2 s.</source>
        <translation>Çıktı %1 sn sürüyor, girdi ise %2 sn.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The disk is full: the encoder could not write the whole output.</source>
        <translation>Disk dolu: kodlayıcı çıktının tamamını yazamadı.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output could not be written: %1.</source>
        <translation>Çıktı yazılamadı: %1.</translation>
    </message>
</context>
<context>
    <name>RestoreBar</name>
    <message>
        <location filename="../ui/restorebar.cpp" line="+9"/>
        <location line="+15"/>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>Discard</source>
        <translation>At</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Restore the job list</source>
        <translation>İş listesini geri yükle</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Ambrell did not close properly. </source>
        <translation>Ambrell düzgün kapanmadı. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 file had not been converted.</source>
        <translation>1 dosya dönüştürülmemişti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files had not been converted.</source>
        <translation>%1 dosya dönüştürülmemişti.</translation>
    </message>
</context>
<context>
    <name>RunMonitor</name>
    <message>
        <location filename="../ui/runmonitor.cpp" line="+90"/>
        <source>ETA —</source>
        <translation>Kalan süre —</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 converted, %2 failed</source>
        <translation>%1 dönüştürüldü, %2 başarısız</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 already there</source>
        <translation>, %1 zaten vardı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 stopped</source>
        <translation>, %1 durduruldu</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n with something left out (see its tooltip)</source>
        <translation>
            <numerusform>, %n dosyada bir şey dışarıda bırakıldı (ipucuna bakın)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion stopped</source>
        <translation>Dönüştürme durduruldu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conversion finished</source>
        <translation>Dönüştürme tamamlandı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Failed</source>
        <translation>Başarısızları göster</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ETA </source>
        <translation>Kalan süre </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Log — </source>
        <translation>Günlük — </translation>
    </message>
</context>
<context>
    <name>RunPanel</name>
    <message>
        <location filename="../convert/format/quality.cpp" line="+7"/>
        <source>Profile Default</source>
        <translation>Profil varsayılanı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced</source>
        <translation>Dengeli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Small File</source>
        <translation>Küçük dosya</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target Size…</source>
        <translation>Hedef boyut…</translation>
    </message>
    <message>
        <location filename="../ui/runpanel.cpp" line="+31"/>
        <location line="+16"/>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Destination:</source>
        <translation>Hedef:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected file&apos;s picture through the filters (F5)</source>
        <translation>Seçili dosyanın filtrelerden geçmiş resmi (F5)</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Quality:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>High keeps the most detail, Small File makes the smallest files; Profile Default leaves the encoder&apos;s own settings.</source>
        <translation>Yüksek en çok ayrıntıyı korur, Küçük dosya en küçük dosyaları üretir; Profil varsayılanı kodlayıcının kendi ayarlarını bırakır.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files are made the same at every quality.</source>
        <translation>%1 dosyaları her kalitede aynı üretilir.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Target Size</source>
        <translation>Hedef boyut</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Largest size of each output (25MB, 700KB, 8MiB):</source>
        <translation>Her çıktının en büyük boyutu (25MB, 700KB, 8MiB):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is no size. Write it as 25MB, 700KB or 8MiB.</source>
        <translation>&quot;%1&quot; bir boyut değil. 25MB, 700KB veya 8MiB biçiminde yazın.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Each output at most %1, two passes where the encoder takes them</source>
        <translation>Her çıktı en fazla %1, kodlayıcı destekliyorsa iki geçişte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target %1…</source>
        <translation>Hedef boyut %1…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ERROR</source>
        <translation>HATA</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Stop the conversion?</source>
        <translation>Dönüştürme durdurulsun mu?</translation>
    </message>
</context>
<context>
    <name>RunStatusBar</name>
    <message>
        <location filename="../ui/runstatusbar.cpp" line="+17"/>
        <location line="+14"/>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+17"/>
        <location line="+26"/>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Holds every running conversion where it is, and starts no other until Resume</source>
        <translation>Çalışan her dönüştürmeyi olduğu yerde tutar ve Sürdür&apos;e basılana dek başka birini başlatmaz</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Converting </source>
        <translation>Dönüştürülüyor: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file %1 of %2</source>
        <translation>dosya %1 / %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%2 dosyadan %1 tamamlandı, %3 çalışıyor</translation>
    </message>
</context>
<context>
    <name>SavedJobList</name>
    <message>
        <location filename="../convert/jobs/savedjoblist.cpp" line="+148"/>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB&apos;den büyük</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+12"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>it is damaged</source>
        <translation>bozuk</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>it was written in another format (%1, not %2) by Ambrell %3</source>
        <translation>başka bir biçimde (%1, %2 değil) Ambrell %3 tarafından yazılmış</translation>
    </message>
</context>
<context>
    <name>SettingsMove</name>
    <message>
        <location filename="../online/settingsmove.cpp" line="+21"/>
        <source>Could not move the settings from %1 to %2: %3. The earlier file is left as it is; this run starts from the default settings.</source>
        <translation>Ayarlar %1 konumundan %2 konumuna taşınamadı: %3. Önceki dosya olduğu gibi bırakıldı; bu çalışma varsayılan ayarlarla başlıyor.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Using the settings in %1; the earlier file %2 is left as it is and can be removed.</source>
        <translation>%1 içindeki ayarlar kullanılıyor; önceki dosya %2 olduğu gibi bırakıldı ve silinebilir.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB&apos;den büyük</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The settings now live in %1; the earlier file %2 could not be removed and is no longer read.</source>
        <translation>Ayarlar artık %1 içinde; önceki dosya %2 silinemedi ve artık okunmuyor.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../online/settingsstore.cpp" line="+15"/>
        <source>The settings file %1 is not a regular file: the default settings are used, and changes are not kept.</source>
        <translation>%1 ayar dosyası normal bir dosya değil: varsayılan ayarlar kullanılıyor ve değişiklikler saklanmıyor.</translation>
    </message>
</context>
<context>
    <name>StreamCopy</name>
    <message>
        <location filename="../convert/command/streamcopy.cpp" line="+27"/>
        <source>a filter applies</source>
        <translation>bir filtre uygulanıyor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a subtitle is burned in</source>
        <translation>bir altyazı gömülüyor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the encoder did not name the container&apos;s codec</source>
        <translation>kodlayıcı kapsayıcının kodeğini bildirmedi</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+31"/>
        <source>%1, not %2</source>
        <translation>%1, %2 değil</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>%1 is not 8-bit 4:2:0</source>
        <translation>%1 8 bit 4:2:0 değil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H.264 profile %1</source>
        <translation>H.264 profili %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not 4:2:0</source>
        <translation>%1 4:2:0 değil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 container keeps no time for every frame</source>
        <translation>%1 kapsayıcısı her kare için bir zaman tutmuyor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the range does not start on a key frame</source>
        <translation>aralık bir anahtar karede başlamıyor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot keep the picture&apos;s rotation</source>
        <translation>%1 resmin dönüşünü tutamıyor</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>copied (%1)</source>
        <translation>kopyalandı (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>encoded: %1</source>
        <translation>kodlandı: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the input could not be read</source>
        <translation>girdi okunamadı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the encoder did not name the container&apos;s codecs</source>
        <translation>kodlayıcı kapsayıcının kodeklerini bildirmedi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a quality is chosen</source>
        <translation>bir kalite seçildi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>audio</source>
        <translation>ses</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>none to copy</source>
        <translation>kopyalanacak yok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams: %1</source>
        <translation>Akışlar: %1</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <location filename="../convert/command/streamplan.cpp" line="+74"/>
        <source>%1 holds no sound</source>
        <translation>%1 ses içermiyor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the audio rule keeps the default track</source>
        <translation>ses kuralı varsayılan parçayı tutuyor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the audio rule keeps %1</source>
        <translation>ses kuralının tuttukları: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no track in %1, the default one kept</source>
        <translation>%1 dilinde parça yok, varsayılan parça tutuldu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 holds one</source>
        <translation>%1 tek parça tutar</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 of %2 sound tracks kept: %3</source>
        <translation>%2 ses parçasından %1 tanesi tutuldu: %3</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>subtitles left out (%1): %2 has no picture to burn them into</source>
        <translation>altyazılar dışarıda bırakıldı (%1): %2 içinde gömülecekleri görüntü yok</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>other subtitles left out (%1): one is burned into the picture</source>
        <translation>diğer altyazılar dışarıda bırakıldı (%1): biri görüntüye gömülüyor</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 of %2 subtitles kept: the subtitle rule keeps %3</source>
        <translation>%2 altyazıdan %1 tanesi tutuldu: altyazı kuralının tuttukları: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>subtitles left out (%1): %2 cannot hold them</source>
        <translation>altyazılar dışarıda bırakıldı (%1): %2 bunları tutamaz</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the cover picture left out</source>
        <translation>kapak resmi dışarıda bırakıldı</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 video streams kept: the first</source>
        <translation>%2 video akışından %1 tanesi tutuldu: ilki</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>attachments left out (%1): %2 cannot hold them</source>
        <translation>ekler dışarıda bırakıldı (%1): %2 bunları tutamaz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>data streams left out (%1): no profile takes them as they are</source>
        <translation>veri akışları dışarıda bırakıldı (%1): hiçbir profil bunları olduğu gibi almıyor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>chapters left out: %1 cannot hold them</source>
        <translation>bölümler dışarıda bırakıldı: %1 bunları tutamaz</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>subtitles left out: %1 holds sound only</source>
        <translation>altyazılar dışarıda bırakıldı: %1 yalnızca ses içeriyor</translation>
    </message>
</context>
<context>
    <name>TargetSize</name>
    <message>
        <location filename="../convert/command/targetsize.cpp" line="+66"/>
        <source>A target size needs the input&apos;s length, which could not be read.</source>
        <translation>Hedef boyut, girdinin süresini gerektirir; bu süre okunamadı.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is too small for %2 s: it leaves %3 kbit/s.</source>
        <translation>%1, %2 sn için çok küçük: geriye %3 kbit/s kalıyor.</translation>
    </message>
</context>
<context>
    <name>TrackRules</name>
    <message>
        <location filename="../convert/format/trackrules.cpp" line="+158"/>
        <source>Audio: %1</source>
        <translation>Ses: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtitles: %1</source>
        <translation>Altyazılar: %1</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <location filename="../ui/updatenotice.cpp" line="+95"/>
        <source>UPDATE AVAILABLE</source>
        <translation>GÜNCELLEME VAR</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click to download </source>
        <translation>İndirmek için tıklayın: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download the new version</source>
        <translation>Yeni sürümü indir</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>UpdateWatch</name>
    <message>
        <location filename="../ui/updatewatch.cpp" line="+72"/>
        <source>Update available</source>
        <translation>Güncelleme var</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to download </source>
        <translation>İndirmek için tıklayın: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
</context>
<context>
    <name>WatchedFolders</name>
    <message>
        <location filename="../convert/intake/watchedfolders.cpp" line="+116"/>
        <source>no longer watching %1: it was deleted or moved away</source>
        <translation>%1 artık izlenmiyor: silindi veya taşındı</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changes came faster than they could be read; reading the watched folders again</source>
        <translation>değişiklikler okunabileceğinden hızlı geldi; izlenen klasörler yeniden okunuyor</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>cannot watch %1: %2</source>
        <translation>%1 izlenemiyor: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not following %1: it leads out of the watched folder %2</source>
        <translation>%1 izlenmiyor: izlenen %2 klasörünün dışına çıkıyor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the outputs would go into the watched folder %1 and be converted again; choose another --dest</source>
        <translation>çıktılar izlenen %1 klasörüne gider ve yeniden dönüştürülürdü; başka bir --dest seçin</translation>
    </message>
</context>
<context>
    <name>WhenFinished</name>
    <message>
        <location filename="../ui/whenfinished.cpp" line="+60"/>
        <source>Quitting in %1 s</source>
        <translation>%1 sn içinde çıkılıyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspending in %1 s</source>
        <translation>%1 sn içinde askıya alınıyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Powering off in %1 s</source>
        <translation>%1 sn içinde kapatılıyor</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The computer could not be powered off.</source>
        <translation>Bilgisayar kapatılamadı.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The computer could not be suspended.</source>
        <translation>Bilgisayar askıya alınamadı.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>systemd-logind did not answer.</source>
        <translation>systemd-logind yanıt vermedi.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The system service that does this (systemd-logind) is not running here.</source>
        <translation>Bunu yapan sistem hizmeti (systemd-logind) burada çalışmıyor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This session is not allowed to do that.</source>
        <translation>Bu oturumun bunu yapmasına izin verilmiyor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system did not answer in time.</source>
        <translation>Sistem zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system refused.</source>
        <translation>Sistem reddetti.</translation>
    </message>
</context>
</TS>
