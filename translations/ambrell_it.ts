<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/aboutdialog.cpp" line="+68"/>
        <source>About </source>
        <translation>Informazioni su </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Hidden picture</source>
        <translation>Immagine nascosta</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More information</source>
        <translation>Altre informazioni</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Web site</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Acknowledgements...</source>
        <translation>Ringraziamenti…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to uninstall...</source>
        <translation>Come disinstallare…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>License...</source>
        <translation>Licenza…</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File not found!</source>
        <translation>File non trovato!</translation>
    </message>
</context>
<context>
    <name>ActiveFilters</name>
    <message>
        <location filename="../convert/filters/activefilters.cpp" line="+31"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 frame</source>
        <translation>1 fotogramma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames</source>
        <translation>%1 fotogrammi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fade In %1</source>
        <translation>Dissolvenza in entrata %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fade Out %1</source>
        <translation>Dissolvenza in uscita %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>fit without padding</source>
        <translation>adatta senza bordi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fit</source>
        <translation>adatta</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Filters: %1</source>
        <translation>Filtri: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../convert/run/batchrun.cpp" line="+209"/>
        <source>The output exists already: %1
</source>
        <translation>L&apos;output esiste già: %1
</translation>
    </message>
    <message>
        <location filename="../convert/run/entryrun.cpp" line="+166"/>
        <source>The chunks encoded apart cannot be joined into this output.
</source>
        <translation>I blocchi codificati separatamente non possono essere uniti in questo output.
</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Note: %1
</source>
        <translation>Nota: %1
</translation>
    </message>
    <message>
        <location filename="../convert/run/targetattempts.cpp" line="+37"/>
        <source>%1 takes no target size.</source>
        <translation>%1 non accetta una dimensione obiettivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A target size needs one output file; %1 writes segments.</source>
        <translation>Una dimensione obiettivo richiede un solo file di output; %1 scrive segmenti.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No temporary folder for the passes&apos; log: %1</source>
        <translation>Nessuna cartella temporanea per il registro delle passate: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The output is %1 bytes, %2% of the target: encoding again at %3 kbit/s.
</source>
        <translation>L&apos;output è di %1 byte, il %2% dell&apos;obiettivo: nuova codifica a %3 kbit/s.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The encode at the higher rate failed: the first output stays.
</source>
        <translation>La codifica alla velocità più alta non è riuscita: resta il primo output.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output is %1 bytes, over the target size: the first output stays.
</source>
        <translation>L&apos;output è di %1 byte, oltre la dimensione obiettivo: resta il primo output.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, smaller than the first: the first output stays.
</source>
        <translation>L&apos;output è di %1 byte, meno del primo: resta il primo output.
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The encoder&apos;s best quality is smaller than the target: the output is as good as it gets.</source>
        <translation>La qualità migliore del codificatore è più piccola dell&apos;obiettivo: l&apos;output non può essere migliore.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output stays under 90% of the target.</source>
        <translation>L&apos;output resta sotto il 90% dell&apos;obiettivo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Size: %1 bytes, %2% of the target.
</source>
        <translation>Dimensione: %1 byte, %2% dell&apos;obiettivo.
</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>The output is %1 bytes, over the target size of %2 bytes.
</source>
        <translation>L&apos;output è di %1 byte, oltre la dimensione obiettivo di %2 byte.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, over the target size of %2 bytes: encoding again at %3 kbit/s.
</source>
        <translation>L&apos;output è di %1 byte, oltre la dimensione obiettivo di %2 byte: nuova codifica a %3 kbit/s.
</translation>
    </message>
    <message>
        <location filename="../convert/run/entrycheck.cpp" line="+105"/>
        <source>The encoder stopped responding.
</source>
        <translation>Il codificatore ha smesso di rispondere.
</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/run/chunkedencode.cpp" line="+119"/>
        <source>Split into %n chunks.
</source>
        <translation>
            <numerusform>Diviso in %n blocco.
</numerusform>
            <numerusform>Diviso in %n blocchi.
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kept from an earlier run:%1
</source>
        <translation>Conservati da un&apos;esecuzione precedente:%1
</translation>
    </message>
    <message>
        <location filename="../convert/plan/fileparts.cpp" line="+111"/>
        <location filename="../convert/run/chunkedencode.cpp" line="+38"/>
        <source>sound</source>
        <translation>audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chunk %1</source>
        <translation>blocco %1</translation>
    </message>
    <message>
        <location filename="../convert/run/chunkedencode.cpp" line="+2"/>
        <source>join</source>
        <translation>unione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chunk %1 of %2</source>
        <translation>blocco %1 di %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Encoding %1: %2
</source>
        <translation>Codifica (%1): %2
</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The kept %1 is damaged: encoded again.
</source>
        <translation>L&apos;elemento conservato (%1) è danneggiato: codificato di nuovo.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The %1 failed:
</source>
        <translation>Non riuscito (%1):
</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Joining: %1
</source>
        <translation>Unione: %1
</translation>
    </message>
    <message>
        <location filename="../convert/plan/partrun.cpp" line="+73"/>
        <source>The input cannot be read.</source>
        <translation>L&apos;input non può essere letto.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The input can no longer be encoded in chunks.</source>
        <translation>L&apos;input non può più essere codificato a blocchi.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The part cannot be read through: %1</source>
        <translation>La parte non può essere letta per intero: %1</translation>
    </message>
</context>
<context>
    <name>BoundedLog</name>
    <message>
        <location filename="../convert/encoder/boundedlog.cpp" line="+48"/>
        <source>[earlier output left out: %1]
</source>
        <translation>[output precedente omesso: %1]
</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The output </source>
        <extracomment>How the run&apos;s own sentences about an output begin; each translated sentence must begin with the translation given here.</extracomment>
        <translation>L&apos;output </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk is full</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder stopped responding</source>
        <translation>Il codificatore ha smesso di rispondere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The checker </source>
        <translation>Il verificatore </translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/cliarguments.cpp" line="+56"/>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>bad value for %1: %2</source>
        <translation>valore non valido per %1: %2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>no folders to watch given</source>
        <translation>nessuna cartella da sorvegliare indicata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no files given</source>
        <translation>nessun file indicato</translation>
    </message>
    <message>
        <location filename="../cli/cliinputs.cpp" line="+32"/>
        <source>cannot resolve the current folder: %1</source>
        <translation>impossibile determinare la cartella corrente: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no video files in %1</source>
        <translation>nessun file video in %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--watch: not a folder: %1</source>
        <translation>--watch: non è una cartella: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the destination is not valid UTF-8: %1</source>
        <translation>la destinazione non è UTF-8 valido: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--overlay: no such file: %1</source>
        <translation>--overlay: file inesistente: %1</translation>
    </message>
    <message>
        <location filename="../cli/progressline.cpp" line="+13"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%1 completati su %2, %3 in corso</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ETA %1</source>
        <translation>Tempo rimanente %1</translation>
    </message>
    <message>
        <location filename="../cli/reportlines.cpp" line="+41"/>
        <source>write error: %1</source>
        <translation>errore di scrittura: %1</translation>
    </message>
    <message>
        <location filename="../cli/terminalprogress.cpp" line="+74"/>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Paused (press p to go on)</source>
        <translation>In pausa (premere p per continuare)</translation>
    </message>
    <message>
        <location filename="../cli/watchloop.cpp" line="+21"/>
        <source>cannot create the destination %1: %2</source>
        <translation>impossibile creare la destinazione %1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>watching %1 (%2) for video files, converting to %3, until SIGINT or SIGTERM</source>
        <translation>sorveglianza di %1 (%2) per file video, conversione in %3, fino a SIGINT o SIGTERM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 folder</source>
        <translation>1 cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 folders</source>
        <translation>%1 cartelle</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cannot watch the folders: %1</source>
        <translation>impossibile sorvegliare le cartelle: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none could be watched</source>
        <translation>nessuna ha potuto essere sorvegliata</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+23"/>
        <source>scale to W by H; with fit, fit inside W by H keeping the shape (as the input is shown) and pad to W by H with black, centred; with fit-nopad, fit inside W by H at an even size of its own</source>
        <translation>ridimensiona a W × H; con fit, adatta dentro W × H mantenendo la forma (come viene mostrato l&apos;input) e riempi di nero fino a W × H, centrato; con fit-nopad, adatta dentro W × H a una dimensione pari propria</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keep W by H from left L, top T</source>
        <translation>mantieni W × H a partire da sinistra L, dall&apos;alto T</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pad to W by H, picture at AW, AH</source>
        <translation>riempi fino a W × H, immagine in AW, AH</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lay IMAGE over the video at L:T (default %2:%3)</source>
        <translation>sovrapponi IMAGE al video in L:T (predefinito %2:%3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>draw TEXT</source>
        <translation>disegna TEXT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>where the text goes (default %1:%2)</source>
        <translation>dove va il testo (predefinito %1:%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s size (default %1)</source>
        <translation>la dimensione del testo (predefinito %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s colour (default %1)</source>
        <translation>il colore del testo (predefinito %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fade in from frame F over L frames; or in seconds, written with an s: Es over the first E s, Ss:Es from S s to E s (default colour %3)</source>
        <translation>dissolvenza in entrata dal fotogramma F per L fotogrammi; oppure in secondi, scritti con una s: Es nei primi E s, Ss:Es da S s a E s (colore predefinito %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>fade out from frame F over L frames; or in seconds, counted back from each file&apos;s end: As over the last A s, As:Bs from A s to B s before the end, the last B s staying COLOR (default colour %3)</source>
        <translation>dissolvenza in uscita dal fotogramma F per L fotogrammi; oppure in secondi, contati a ritroso dalla fine di ogni file: As negli ultimi A s, As:Bs da A s a B s prima della fine, con gli ultimi B s che restano COLOR (colore predefinito %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>balance red, green and blue</source>
        <translation>bilancia rosso, verde e blu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>turn a quarter clockwise or counter-clockwise, a half, or flip horizontally or vertically</source>
        <translation>ruota di un quarto in senso orario o antiorario, di mezzo giro, oppure capovolgi in orizzontale o in verticale</translation>
    </message>
    <message>
        <location filename="../convert/run/runoptions.cpp" line="+123"/>
        <source>openh264 gives H.264 where the container takes it,
mpeg4 the profile&apos;s own encoder (default %1)</source>
        <translation>openh264 produce H.264 dove il contenitore lo accetta, mpeg4 il codificatore proprio del profilo (predefinito %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert N files at once; 0: one per processor
(default %1)</source>
        <translation>converti N file alla volta; 0: uno per processore (predefinito %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>how each output is checked before it is OK: quick
reads the encoder&apos;s log (no write error, and the
output lasts as long as the input); full also opens
the output with ffprobe and decodes it whole; none
trusts the encoder&apos;s exit status (default %1)</source>
        <translation>come viene verificato ogni output prima di essere OK: quick legge il registro del codificatore (nessun errore di scrittura, e l&apos;output dura quanto l&apos;input); full apre anche l&apos;output con ffprobe e lo decodifica per intero; none si fida del codice di uscita del codificatore (predefinito %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>copy a stream as it is when the profile would make
the same codec of it and no filter applies (H.264
only in 8-bit 4:2:0, profiles Baseline, Main or
High; H.265 and AV1 in 4:2:0, 8 or 10 bits); the
others are encoded (default: off)</source>
        <translation>copia un flusso così com&apos;è quando il profilo ne
produrrebbe lo stesso codec e non si applica alcun
filtro (H.264 solo in 8 bit 4:2:0, profili Baseline,
Main o High; H.265 e AV1 in 4:2:0, 8 o 10 bit); gli
altri vengono codificati (predefinito: disattivato)</translation>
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
        <translation>codifica l&apos;immagine di un file lungo in blocchi
tagliati sui fotogrammi chiave, ognuno di almeno 30
s, sugli slot di --jobs, e il suo audio una volta,
poi li unisce: auto crea tanti blocchi quanti sono
gli slot, N ne crea N; i blocchi finiti restano
accanto all&apos;output finché non è completo, così una
nuova esecuzione dopo un crash codifica solo quelli
mancanti (predefinito %1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>which sound tracks each output keeps: all (each
with its language, title and flags), the default
one, or those in the languages named, in that
order (fra,eng; the default one when none is).
WAV, MP3 and FLV hold one: the default or the
first wanted (default %1)</source>
        <translation>quali tracce audio mantiene ogni output: all (ognuna
con lingua, titolo e flag), quella predefinita,
oppure quelle nelle lingue indicate, in quell&apos;ordine
(fra,eng; la predefinita se non ce n&apos;è nessuna). WAV,
MP3 e FLV ne contengono una: la predefinita o la
prima richiesta (predefinito %1)</translation>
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
        <translation>quali sottotitoli mantiene ogni output, con un file
accanto all&apos;input (clip.srt, clip.en.srt, .ass, .vtt)
come uno in più: all, none, quelli nelle lingue
indicate, oppure burn per imprimerne uno (quello di
LANG, altrimenti il predefinito) nell&apos;immagine dopo i
filtri. Il testo assume la forma del contenitore
(mov_text in MP4/MOV, WebVTT in WEBM); ciò che un
contenitore non può contenere viene omesso e indicato
sullo standard error (predefinito %1)</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>put the files found in a FOLDER at the same place
below DIR/&lt;that folder&apos;s name&gt;, creating folders
as needed; other files go to DIR itself</source>
        <translation>metti i file trovati in una FOLDER nello stesso punto sotto DIR/&lt;nome di quella cartella&gt;, creando le cartelle necessarie; gli altri file vanno direttamente in DIR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>when the output&apos;s name is taken: number writes
&quot;name (2).ext&quot;; skip leaves a file whose output is
there (not empty) unconverted, its line says
Exists; replace puts the new output over the old
one once it is complete, never over the input
(default %1)</source>
        <translation>quando il nome dell&apos;output è già in uso: number scrive «nome (2).ext»; skip lascia non convertito un file il cui output esiste (non vuoto), la sua riga dice Exists; replace mette il nuovo output al posto del vecchio una volta completo, mai al posto dell&apos;input (predefinito %1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the video encoder&apos;s own rate control and an audio
bit rate to match: high keeps the most detail, small
makes the smallest files; default, the default,
leaves the encoder&apos;s own settings. WAV, MP3 and GIF
are made the same at every level</source>
        <translation>il controllo di bitrate proprio del codificatore video e un bitrate audio adeguato: high conserva il massimo dettaglio, small produce i file più piccoli; default, il predefinito, lascia le impostazioni del codificatore. WAV, MP3 e GIF vengono prodotti allo stesso modo a ogni livello</translation>
    </message>
    <message>
        <location filename="../cli/clioptions.cpp" line="+26"/>
        <source>the output format, in any letter case (default %1):
%2
(mp4-hevc: MP4 with H.265; mkv-av1, webm-av1: AV1)</source>
        <translation>il formato di output, in maiuscole o minuscole
(predefinito %1):
%2
(mp4-hevc: MP4 con H.265; mkv-av1, webm-av1: AV1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>destination folder, created when missing (default:
the current folder)</source>
        <translation>cartella di destinazione, creata se manca (predefinito: la cartella corrente)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>take the profile, the quality, the filters, the name
pattern, the track rules and the settings that shape
the outputs from a built-in preset (%1),
one saved in the window, or a preset file; the
options after it change what it set</source>
        <translation>prende il profilo, la qualità, i filtri, lo schema
dei nomi, le regole delle tracce e le impostazioni che
definiscono gli output da un preset integrato (%1),
da uno salvato nella finestra o da un file di preset;
le opzioni successive modificano ciò che ha impostato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>name each output by PATTERN, the profile&apos;s extension
added (default {name}); the placeholders:
%1</source>
        <translation>assegna a ogni output un nome secondo PATTERN, con
l&apos;estensione del profilo aggiunta (predefinito
{name}); i segnaposto:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make each output at most SIZE, and close to it: a
bit rate from the length (of the range) in two
passes where the encoder takes them, encoded once
more when over; SIZE as 25MB, 700KB or 8MiB (MB:
10^6 bytes, MiB: 2^20); sets --quality target-size</source>
        <translation>rende ogni output al massimo SIZE, e vicino a tale
valore: un bitrate ricavato dalla durata
(dell&apos;intervallo) in due passate dove il codificatore
le supporta, con una nuova codifica se lo supera;
SIZE come 25MB, 700KB o 8MiB (MB: 10^6 byte, MiB:
2^20); imposta --quality target-size</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>convert each file from time T on (frame-accurate);
T in seconds (90, 12.5) or [HH:]MM:SS[.frac]</source>
        <translation>converti ogni file dal tempo T in poi (preciso al
fotogramma); T in secondi (90, 12.5) o
[HH:]MM:SS[.frac]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>convert each file up to time T</source>
        <translation>converti ogni file fino al tempo T</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert T of each file, from --start or the start</source>
        <translation>converti T di ogni file, da --start o dall&apos;inizio</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>keep running: convert the video files under each
FOLDER, then each new one there or in a new
subfolder once it is complete (closed, and unchanged
for %1 s), each once, until SIGINT or SIGTERM; an
output that exists is skipped unless --existing
says otherwise</source>
        <translation>resta in esecuzione: converti i file video sotto ogni FOLDER, poi ogni nuovo file lì o in una nuova sottocartella una volta completo (chiuso e invariato da %1 s), ognuno una volta, fino a SIGINT o SIGTERM; un output esistente viene saltato a meno che --existing non dica altrimenti</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>print each encoder command instead of running it</source>
        <translation>mostra ogni comando del codificatore invece di eseguirlo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the encoder&apos;s output for each file that fails</source>
        <translation>mostra l&apos;output del codificatore per ogni file non riuscito</translation>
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
        <translation>invece di convertire, scrivi l&apos;immagine al tempo T di ogni file, attraverso i filtri, come PNG nella destinazione, con il nome dell&apos;output ma con estensione .png (clip.mp4 dà clip.png, o clip (2).png se questo è già in uso); T in secondi (90, 12.5) o [HH:]MM:SS[.frac] (1:30, 00:01:30.5); con un intervallo, T conta dal suo inizio (--start 10 --preview 2: l’ingresso a 12 s)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>instead of converting, write into DIR a plan of
numbered tasks, one per file, with these options,
for hosts that share DIR and the files to run with
--task (a Slurm job array, GNU Parallel)</source>
        <translation>invece di convertire, scrivi in DIR un piano di
attività numerate, una per file, con queste opzioni,
per host che condividono DIR e i file, da eseguire
con --task (un job array di Slurm, GNU Parallel)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --plan: the folder that the files, the
destination and the overlay lie below, which the
plan names them from (default: /)</source>
        <translation>con --plan: la cartella sotto cui si trovano i file,
la destinazione e la sovrapposizione, a partire dalla
quale il piano li nomina (predefinito: /)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run task N of the plan in DIR: DIR N; a task that
is done is left alone, one another host holds is
refused, one whose host died is run again</source>
        <translation>esegui l&apos;attività N del piano in DIR: DIR N;
un&apos;attività completata viene lasciata com&apos;è, una
occupata da un altro host viene rifiutata, una il cui
host si è interrotto viene rieseguita</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>print how many tasks of the plan in DIR are done,
failed, running and not started, each failed one
with the end of its log, and the failed numbers as
a Slurm array (1,4-6) to run again</source>
        <translation>mostra quante attività del piano in DIR sono
completate, non riuscite, in corso e non avviate,
ciascuna non riuscita con la fine del suo registro, e
i numeri non riusciti come array Slurm (1,4-6) da
rieseguire</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print the report of the plan in DIR, one line per
file as a batch does; exit 0 only when all are OK</source>
        <translation>mostra il rapporto del piano in DIR, una riga per
file come fa un lotto; esce con 0 solo se tutti sono
OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print this help and exit</source>
        <translation>mostra questo aiuto ed esci</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the version and exit</source>
        <translation>mostra la versione ed esci</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>every later argument is a file</source>
        <translation>ogni argomento successivo è un file</translation>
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
        <translation>uso: ambrell-cli [OPZIONE]... FILE|FOLDER...
     ambrell-cli --watch [OPZIONE]... FOLDER...
     ambrell-cli --plan DIR [--root DIR] [OPZIONE]... FILE|FOLDER...
     ambrell-cli --task DIR N | --status DIR | --finish DIR</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Try &apos;ambrell-cli --help&apos; for more information.</source>
        <translation>Prova «ambrell-cli --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Converts each FILE, and the video files under each FOLDER, with ffmpeg in the
order given, and prints a line per file:
the status (OK, Error, Stopped, Skipped or Exists), a tab, the input, a tab,
the output.</source>
        <translation>Converte ogni FILE, e i file video sotto ogni FOLDER, con ffmpeg nell&apos;ordine dato, e stampa una riga per file: lo stato (OK, Error, Stopped, Skipped o Exists), una tabulazione, l&apos;input, una tabulazione, l&apos;output.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options (a value may also follow &apos;=&apos;, as in --profile=mkv):</source>
        <translation>Opzioni (un valore può anche seguire «=», come in --profile=mkv):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters (each off unless given):</source>
        <translation>Filtri (ognuno disattivato se non indicato):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR is a name (white, DarkOrange), #RRGGBB, 0xRRGGBB, either with AA for
its opacity, or random; @ and an opacity from 0.0 to 1.0 (or 0x00 to 0xff)
may follow, as in red@0.5. Examples: --resize 640:360:fit,
--fade-in 0s:1.5s, --fade-out 2s:black (the last 2 s of each file, to black).</source>
        <translation>COLOR è un nome (white, DarkOrange), #RRGGBB, 0xRRGGBB, entrambi con AA per l&apos;opacità, oppure random; possono seguire @ e un&apos;opacità da 0.0 a 1.0 (o da 0x00 a 0xff), come in red@0.5. Esempi: --resize 640:360:fit, --fade-in 0s:1.5s, --fade-out 2s:black (gli ultimi 2 s di ogni file, verso il nero).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --chunks, a file that was cut short by a crash keeps its finished chunks:
the same command run again encodes only those missing.</source>
        <translation>Con --chunks, un file interrotto da un crash conserva i blocchi finiti: lo
stesso comando eseguito di nuovo codifica solo quelli mancanti.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In a terminal, p or space pauses every encoder and goes on again; Ctrl-Z
pauses them and stops the program until it is continued (fg).</source>
        <translation>In un terminale, p o la barra spaziatrice mette in pausa tutti
i codificatori e li riprende; Ctrl-Z li mette in pausa e ferma
il programma finché non viene ripreso (fg).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run the same command again with --keep-tree --existing=skip to finish an
interrupted batch or to convert only what is new in a growing folder.</source>
        <translation>Esegui di nuovo lo stesso comando con --keep-tree --existing=skip per completare un lotto interrotto o convertire solo le novità di una cartella che cresce.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A plan spreads a batch over hosts that share DIR and the files: --plan writes
it (task numbers 0 to N-1), each host runs tasks with --task, --status tells
what is done and what failed, --finish prints the report. --task exits 0
when its file is OK or Exists (now or before), 1 otherwise.</source>
        <translation>Un piano distribuisce un lotto su host che condividono DIR e i file: --plan lo
scrive (attività numerate da 0 a N-1), ogni host esegue attività con --task,
--status indica cosa è completato e cosa non è riuscito, --finish mostra il
rapporto. --task esce con 0 quando il suo file è OK o Exists (ora o prima),
altrimenti con 1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit status: 0 when every file is OK or Exists; 1 when one is not or the run
was interrupted (Ctrl-C); 2 on a usage error. With --watch a signal is the
usual end: 0 when every file converted was OK or Exists, 1 when one was not or
an encoder had to be stopped.</source>
        <translation>Stato di uscita: 0 quando ogni file è OK o Exists; 1 quando uno non lo è o l&apos;esecuzione è stata interrotta (Ctrl-C); 2 per un errore di utilizzo. Con --watch un segnale è la fine abituale: 0 quando ogni file convertito era OK o Exists, 1 quando uno non lo era o un codificatore ha dovuto essere fermato.</translation>
    </message>
</context>
<context>
    <name>ClipRange</name>
    <message>
        <location filename="../convert/format/cliprange.cpp" line="+43"/>
        <source>The range ends at %1, before it starts (%2).</source>
        <translation>L&apos;intervallo finisce a %1, prima di iniziare (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The range starts at %1, after the input&apos;s end (%2).</source>
        <translation>L&apos;intervallo inizia a %1, dopo la fine dell&apos;input (%2).</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <location filename="../ui/colorfield.cpp" line="+46"/>
        <source>Choose a colour</source>
        <translation>Scegli un colore</translation>
    </message>
</context>
<context>
    <name>ColorValue</name>
    <message>
        <location filename="../convert/filters/colorvalue.cpp" line="+209"/>
        <source>The alpha after &quot;@&quot; must be a number from 0.0 to 1.0 or 0x00 to 0xff.</source>
        <translation>L&apos;alfa dopo «@» deve essere un numero da 0.0 a 1.0 o da 0x00 a 0xff.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No colour is given.</source>
        <translation>Nessun colore indicato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A colour by number has six or eight hex digits: #RRGGBB or #RRGGBBAA.</source>
        <translation>Un colore numerico ha sei o otto cifre esadecimali: #RRGGBB o #RRGGBBAA.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No colour is named &quot;%1&quot;.</source>
        <translation>Nessun colore si chiama «%1».</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <location filename="../ui/destinationchooser.cpp" line="+28"/>
        <location line="+1"/>
        <source>Change Destination Folder</source>
        <translation>Cambia cartella di destinazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select folder:</source>
        <translation>Seleziona la cartella:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Folder not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>Cartella non trovata!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <location filename="../convert/intake/droppedfiles.cpp" line="+48"/>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>File video (%1);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>EncoderAvailability</name>
    <message>
        <location filename="../ui/encoderavailability.cpp" line="+18"/>
        <source>OpenH264 (not in this ffmpeg: libx264 is used)</source>
        <translation>OpenH264 (non presente in questo ffmpeg: viene usato libx264)</translation>
    </message>
</context>
<context>
    <name>EncoderExit</name>
    <message>
        <location filename="../convert/encoder/encoderexit.cpp" line="+25"/>
        <source>The encoder could not be started: </source>
        <translation>Impossibile avviare il codificatore: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The encoder ended with exit status %1.</source>
        <translation>Il codificatore è terminato con codice di uscita %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The encoder was ended abnormally.</source>
        <translation>Il codificatore è terminato in modo anomalo.</translation>
    </message>
</context>
<context>
    <name>EntryOutput</name>
    <message>
        <location filename="../convert/output/entryoutput.cpp" line="+10"/>
        <source>The destination folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>Impossibile creare la cartella di destinazione «%1»: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The output is empty.
</source>
        <translation>L&apos;output è vuoto.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be put in place: </source>
        <translation>L&apos;output non può essere messo al suo posto: </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file name is not valid UTF-8: </source>
        <translation>Il nome del file non è UTF-8 valido: </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output file &quot;%1&quot; cannot be written: %2.</source>
        <translation>L&apos;output «%1» non può essere scritto: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output file &quot;%1&quot; cannot be created: %2.</source>
        <translation>L&apos;output «%1» non può essere creato: %2.</translation>
    </message>
</context>
<context>
    <name>ErrorLogDialog</name>
    <message>
        <location filename="../ui/errorlogdialog.h" line="+15"/>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
</context>
<context>
    <name>ExistingOutput</name>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="+37"/>
        <source> It gets the next free name.</source>
        <translation> Riceve il primo nome libero.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The output &quot;%1&quot; would replace the input.</source>
        <translation>L&apos;output «%1» sostituirebbe l&apos;input.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is an M3U8 playlist, so it is not replaced.</source>
        <translation>«%1» è una playlist M3U8, quindi non viene sostituito.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a regular file, so it is not replaced.</source>
        <translation>«%1» non è un file regolare, quindi non viene sostituito.</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <location filename="../ui/feedbackdialog.cpp" line="+66"/>
        <source> feedback</source>
        <translation> – feedback</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>I like it!</source>
        <translation>Mi piace!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Like</source>
        <translation>Mi piace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dislike it!</source>
        <translation>Non mi piace!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dislike</source>
        <translation>Non mi piace</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>We would really appreciate your feedback.</source>
        <translation>Il tuo parere è molto importante per noi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What did you like or dislike?</source>
        <translation>Cosa ti è piaciuto o non ti è piaciuto?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Include my e-mail:</source>
        <translation>Includi la mia e-mail:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E-mail address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+2"/>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+49"/>
        <source>Failure</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Invalid e-mail address!</source>
        <translation>Indirizzo e-mail non valido!</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Il tuo feedback è stato ricevuto.<byte value="xd"/><byte value="xd"/>Grazie!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Si è verificato un problema. Non è stato possibile inviare il tuo feedback.<byte value="xd"/><byte value="xd"/>Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>FilterChain</name>
    <message>
        <location filename="../convert/filters/filterchain.cpp" line="+166"/>
        <source>The fade-out counts back from the end of the file in seconds, but the length of this file is unknown.</source>
        <translation>La dissolvenza in uscita conta in secondi a ritroso dalla fine del file, ma la durata di questo file è sconosciuta.</translation>
    </message>
</context>
<context>
    <name>FilterFields</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+42"/>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unit</source>
        <translation>Unità</translation>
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
        <translation>Attiva</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Keep aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit without padding</source>
        <translation>Adatta senza bordi</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Left:</source>
        <translation>Sinistra:</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Top:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Image File:</source>
        <translation>File immagine:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font Size:</source>
        <translation>Dimensione carattere:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text colour</source>
        <translation>Il colore del testo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fade-in</source>
        <translation>Dissolvenza in entrata</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>First Frame:</source>
        <translation>Primo fotogramma:</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+20"/>
        <source>Last Frame:</source>
        <translation>Ultimo fotogramma:</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The fade-in colour</source>
        <translation>Il colore della dissolvenza in entrata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From (s):</source>
        <translation>Da (s):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Seconds from the start of each file</source>
        <translation>Secondi dall&apos;inizio di ogni file</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>To (s):</source>
        <translation>A (s):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fade-out</source>
        <translation>Dissolvenza in uscita</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The fade-out colour</source>
        <translation>Il colore della dissolvenza in uscita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From end (s):</source>
        <translation>Da fine (s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade starts</source>
        <translation>Secondi prima della fine di ogni file: inizia la dissolvenza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To end (s):</source>
        <translation>A fine (s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade is complete, and the rest stays the colour</source>
        <translation>Secondi prima della fine di ogni file: la dissolvenza è completa e il resto rimane del colore</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Red:</source>
        <translation>Rosso:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue:</source>
        <translation>Blu:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Frames</source>
        <translation>Fotogrammi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>90 degrees clockwise</source>
        <translation>90 gradi in senso orario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90 degrees counterclockwise</source>
        <translation>90 gradi in senso antiorario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>180 degrees</source>
        <translation>180 gradi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip horizontally</source>
        <translation>Capovolgi in orizzontale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertically</source>
        <translation>Capovolgi in verticale</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 &quot;%2&quot; cannot be used. %3</source>
        <translation>%1 «%2» non può essere usato. %3</translation>
    </message>
</context>
<context>
    <name>FinishNotice</name>
    <message>
        <location filename="../ui/finishnotice.cpp" line="+9"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>When finished</source>
        <translation>Al termine</translation>
    </message>
</context>
<context>
    <name>FolderScanFeed</name>
    <message>
        <location filename="../ui/folderscanfeed.cpp" line="+78"/>
        <source>Scanning %1 – %2 video files found</source>
        <translation>Scansione di %1 – %2 file video trovati</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No new video files found</source>
        <translation>Nessun nuovo file video trovato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 file added</source>
        <translation>1 file aggiunto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files added</source>
        <translation>%1 file aggiunti</translation>
    </message>
</context>
<context>
    <name>FullCheck</name>
    <message>
        <location filename="../convert/checks/fullcheck.cpp" line="+158"/>
        <source>The output holds %1 of the %2 video streams planned.</source>
        <translation>L&apos;output contiene %1 dei %2 flussi video previsti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 sound tracks planned.</source>
        <translation>L&apos;output contiene %1 delle %2 tracce audio previste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output holds %1 of the %2 subtitles planned.</source>
        <translation>L&apos;output contiene %1 dei %2 sottotitoli previsti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 attachments planned.</source>
        <translation>L&apos;output contiene %1 dei %2 allegati previsti.</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Sound track %1</source>
        <translation>La traccia audio %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound track %1 (%2)</source>
        <translation>La traccia audio %1 (%2)</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>%1 lasts %2 s of the input&apos;s %3 s.</source>
        <translation>%1 dura %2 s dei %3 s dell&apos;input.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output cannot be opened%1.</source>
        <translation>L&apos;output non può essere aperto%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output holds no video stream.</source>
        <translation>L&apos;output non contiene flussi video.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds no audio stream.</source>
        <translation>L&apos;output non contiene flussi audio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output does not state its duration.</source>
        <translation>L&apos;output non indica la sua durata.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The output does not decode cleanly: %1</source>
        <translation>L&apos;output non si decodifica senza errori: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be decoded.</source>
        <translation>L&apos;output non può essere decodificato.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The decoded picture lasts %1 s of the input&apos;s %2 s.</source>
        <translation>L&apos;immagine decodificata dura %1 s dei %2 s dell&apos;input.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 decodes to %2 s of the input&apos;s %3 s.</source>
        <translation>%1 si decodifica in %2 s dei %3 s dell&apos;input.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The checker %1 could not be started: %2</source>
        <translation>Il verificatore %1 non è stato avviato: %2</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <location filename="../convert/checks/inputcheck.cpp" line="+21"/>
        <source>The input &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not converted.</source>
        <translation>L&apos;input «%1» non è un file regolare (è una cartella, una pipe o un dispositivo), quindi non viene convertito.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The overlay picture &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not used.</source>
        <translation>L&apos;immagine di sovrapposizione «%1» non è un file regolare (è una cartella, una pipe o un dispositivo), quindi non viene usata.</translation>
    </message>
</context>
<context>
    <name>JobListCommands</name>
    <message>
        <location filename="../ui/jobcommands.cpp" line="+45"/>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+18"/>
        <source>File not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>File non trovato!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>JobListKeeper</name>
    <message>
        <location filename="../ui/joblistkeeper.cpp" line="+61"/>
        <location line="+8"/>
        <source>The job list cannot be kept in %1 (%2).</source>
        <translation>L&apos;elenco dei lavori non può essere conservato in %1 (%2).</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Another Ambrell window keeps its job list in %1; this window&apos;s list is not kept.</source>
        <translation>Un&apos;altra finestra di Ambrell conserva il suo elenco dei lavori in %1; l&apos;elenco di questa finestra non viene conservato.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The saved job list %1 was ignored: %2.</source>
        <translation>L&apos;elenco dei lavori salvato %1 è stato ignorato: %2.</translation>
    </message>
</context>
<context>
    <name>JobListModel</name>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="+91"/>
        <source>In the added folder: %1</source>
        <translation>Nella cartella aggiunta: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Video File</source>
        <translation>File video</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
</context>
<context>
    <name>JobListStore</name>
    <message>
        <location filename="../convert/jobs/jobliststore.cpp" line="+27"/>
        <source>the list is larger than %1 MiB</source>
        <translation>l&apos;elenco supera %1 MiB</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>supera %1 MiB</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The job list cannot be kept in %1 (%2); it will not come back if Ambrell ends without closing.</source>
        <translation>L&apos;elenco dei lavori non può essere conservato in %1 (%2); non tornerà se Ambrell termina senza essere chiuso.</translation>
    </message>
</context>
<context>
    <name>JobStatus</name>
    <message>
        <location filename="../convert/jobs/jobstate.cpp" line="+21"/>
        <source>Checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exists</source>
        <translation>Esiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="-32"/>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <location filename="../convert/checks/outputcheck.cpp" line="+7"/>
        <source>&amp;Quick</source>
        <translation>&amp;Rapida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Full</source>
        <translation>&amp;Completa</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../convert/run/runoptions.cpp" line="-136"/>
        <source>&amp;Off</source>
        <translation>&amp;Disattivata</translation>
    </message>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="-64"/>
        <source>Add a &amp;Number</source>
        <translation>Aggiungi un &amp;numero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>Sal&amp;ta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <location filename="../convert/run/finishaction.cpp" line="+7"/>
        <source>&amp;Do Nothing</source>
        <translation>&amp;Non fare nulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit Ambrell</source>
        <translation>&amp;Chiudi Ambrell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Suspend</source>
        <translation>&amp;Sospendi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Power Off</source>
        <translation>S&amp;pegni</translation>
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
        <translation>&amp;Automatica</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;All Tracks</source>
        <translation>&amp;Tutte le tracce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default Track Only</source>
        <translation>Solo traccia &amp;predefinita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;All</source>
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;None</source>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Burn into the Picture</source>
        <translation>&amp;Imprimi nell&apos;immagine</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Encoder</source>
        <translation>&amp;Codificatore</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simultaneous &amp;Conversions</source>
        <translation>Conversioni &amp;simultanee</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;Outputs</source>
        <translation>&amp;Verifica output</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show E&amp;rrors</source>
        <translation>Mostra &amp;errori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cop&amp;y Streams When Possible</source>
        <translation>Cop&amp;ia flussi quando possibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams that already have the profile&apos;s codec are copied, not encoded</source>
        <translation>I flussi che hanno già il codec del profilo vengono copiati, non codificati</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Keep Folder Structure</source>
        <translation>Mantieni s&amp;truttura cartelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>When the Output E&amp;xists</source>
        <translation>&amp;Quando l&apos;output esiste</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>W&amp;hen Finished</source>
        <translation>A&amp;l termine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Split &amp;Long Files</source>
        <translation>&amp;Dividi i file lunghi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A long file&apos;s picture is encoded in chunks at once, then joined</source>
        <translation>L&apos;immagine di un file lungo viene codificata in blocchi contemporaneamente, poi unita</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Audio Tracks</source>
        <translation>Tracce &amp;audio</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+28"/>
        <source>&amp;Languages...</source>
        <translation>&amp;Lingue…</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Sound tracks in these languages, in order (fra,eng):</source>
        <translation>Tracce audio in queste lingue, in ordine (fra,eng):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;ubtitles</source>
        <translation>S&amp;ottotitoli</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Subtitles in these languages (eng,fra), or burn:LANG to burn one:</source>
        <translation>Sottotitoli in queste lingue (eng,fra), oppure burn:LANG per imprimerne uno:</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="+60"/>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files to the list</source>
        <translation>Aggiungi file all&apos;elenco</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Aboutbox</source>
        <translation>Mostra le informazioni sul programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Files...</source>
        <translation>&amp;Aggiungi file…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Fo&amp;lder...</source>
        <translation>Aggiungi &amp;cartella…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open &amp;Destination Folder</source>
        <translation>Apri cartella di &amp;destinazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Convert</source>
        <translation>C&amp;onverti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preview…</source>
        <translation>A&amp;nteprima…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Output &amp;Names…</source>
        <translation>&amp;Nomi output…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Online &amp;Help</source>
        <translation>&amp;Guida in linea</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Update Notifications</source>
        <translation>Notifiche di &amp;aggiornamento</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send &amp;Feedback...</source>
        <translation>Invia &amp;feedback…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open O&amp;utput</source>
        <translation>Apri &amp;output</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in &amp;File Manager</source>
        <translation>Mostra nel &amp;gestore file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Output in File Ma&amp;nager</source>
        <translation>&amp;Mostra output nel gestore file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Lo&amp;g…</source>
        <translation>Mostra &amp;log…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add F&amp;iles…</source>
        <translation>Aggiungi &amp;file…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove from List</source>
        <translation>&amp;Rimuovi dall&apos;elenco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Clear List</source>
        <translation>S&amp;vuota elenco</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/jobview.cpp" line="+13"/>
        <source>Video files</source>
        <translation>File video</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="+169"/>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>A conversion is running. Stop it and quit?</source>
        <translation>È in corso una conversione. Fermarla e uscire?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <location filename="../ui/messagedialog.cpp" line="+88"/>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <location filename="../convert/output/namepattern.cpp" line="+56"/>
        <source>The name pattern has a &quot;{&quot; that is not closed.</source>
        <translation>Lo schema dei nomi ha una «{» non chiusa.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The name pattern has an unknown placeholder {%1}; known are %2.</source>
        <translation>Lo schema dei nomi ha un segnaposto sconosciuto {%1}; quelli noti sono %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The name pattern makes a file name: it cannot hold &quot;/&quot;.</source>
        <translation>Lo schema dei nomi produce un nome di file: non può contenere «/».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name pattern is empty.</source>
        <translation>Lo schema dei nomi è vuoto.</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <location filename="../ui/noticebar.cpp" line="+8"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close the notice</source>
        <translation>Chiudi l&apos;avviso</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../ui/openaddress.cpp" line="+20"/>
        <source>No program was found to open this address. Copy it to open it yourself:

</source>
        <translation>Nessun programma trovato per aprire questo indirizzo. Copialo per aprirlo da te:

</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../ui/fieldcontrols.cpp" line="+185"/>
        <source>: Choose</source>
        <translation>: Scegli</translation>
    </message>
    <message>
        <location filename="../ui/optionspanel.cpp" line="+193"/>
        <source>Browse...</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>: Browse</source>
        <translation>: Sfoglia</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.gif);;All Files (*)</source>
        <translation>File immagine (*.png *.jpg *.jpeg *.bmp *.gif);;Tutti i file (*)</translation>
    </message>
    <message>
        <location filename="../ui/optionssheets.cpp" line="+26"/>
        <source>Resize</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <location line="+11"/>
        <source>Output Size:</source>
        <translation>Dimensione output:</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Position:</source>
        <translation>Posizione iniziale:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Padding</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add:</source>
        <translation>Aggiungi:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overlay Image</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image Position:</source>
        <translation>Posizione immagine:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Position:</source>
        <translation>Posizione testo:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fade Effect</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Color Balance</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>OutputNamesDialog</name>
    <message>
        <location filename="../ui/outputnamesdialog.cpp" line="+19"/>
        <source>Output Names</source>
        <translation>Nomi output</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name each output by this pattern (the profile&apos;s extension is added):</source>
        <translation>Assegna a ogni output un nome secondo questo schema (l&apos;estensione del profilo viene aggiunta):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name pattern</source>
        <translation>Schema dei nomi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Placeholders: %1. {date} is the input&apos;s creation date when it holds one, else the day it was last changed.</source>
        <translation>Segnaposto: %1. {date} è la data di creazione dell&apos;input se la contiene, altrimenti il giorno dell&apos;ultima modifica.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Select a file in the list to see its output&apos;s name here.</source>
        <translation>Seleziona un file nell&apos;elenco per vedere qui il nome del suo output.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected file: %1</source>
        <translation>File selezionato: %1</translation>
    </message>
</context>
<context>
    <name>OutputPresets</name>
    <message>
        <location filename="../ui/outputpresets.cpp" line="+48"/>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
</context>
<context>
    <name>PartialOutput</name>
    <message>
        <location filename="../convert/output/partialoutput.cpp" line="+203"/>
        <source>No free name for the playlist&apos;s segments.</source>
        <translation>Nessun nome libero per i segmenti della playlist.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Removed the unfinished output of a run that ended early: %1</source>
        <translation>Rimosso l&apos;output incompleto di un&apos;esecuzione terminata in anticipo: %1</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <location filename="../convert/run/preset.cpp" line="+119"/>
        <source>Left out of the preset: %1.</source>
        <translation>Omesso dal preset: %1.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>This is not a preset file: it is %1.</source>
        <translation>Questo non è un file di preset: è %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is not a preset file: it has no [Preset], [Output] or [Filters] section.</source>
        <translation>Questo non è un file di preset: non ha una sezione [Preset], [Output] o [Filters].</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1, which is no &quot;key=value&quot;</source>
        <translation>la riga %1, che non è «chiave=valore»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 = &quot;%2&quot;, not one of its values</source>
        <translation>%1 = «%2», non è uno dei suoi valori</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>it was written by a newer version (%1), whose additions this one does not know</source>
        <translation>è stato scritto da una versione più recente (%1), di cui questa non conosce le aggiunte</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the section [%1]</source>
        <translation>la sezione [%1]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the unknown key %1</source>
        <translation>la chiave sconosciuta %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported</source>
        <translation>Importato</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <location filename="../ui/presetbox.cpp" line="+24"/>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the profile, the quality, the filters and the output settings at once</source>
        <translation>Imposta in una volta il profilo, la qualità, i filtri e le impostazioni di output</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preset menu</source>
        <translation>Menu dei preset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save, rename, delete, import or export presets</source>
        <translation>Salva, rinomina, elimina, importa o esporta preset</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Save As…</source>
        <translation>&amp;Salva come…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Rinomina…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import…</source>
        <translation>&amp;Importa…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export…</source>
        <translation>Es&amp;porta…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (built in)</source>
        <translation>%1 (integrato)</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+6"/>
        <source>Save Preset</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Name of the preset:</source>
        <translation>Nome del preset:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>Sostituire il preset «%1»?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Preset</source>
        <translation>Rinomina preset</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of the preset:</source>
        <translation>Nuovo nome del preset:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete Preset</source>
        <translation>Elimina preset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Eliminare il preset «%1»?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Preset</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Presets (*.ini)</source>
        <translation>Preset (*.ini)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Export Preset</source>
        <translation>Esporta preset</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <location filename="../convert/run/presetstore.cpp" line="+50"/>
        <source>There is no preset file &quot;%1&quot;.</source>
        <translation>Non esiste un file di preset «%1».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large for a preset file.</source>
        <translation>«%1» è troppo grande per un file di preset.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«%1» non è un file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>«%1» non può essere letto: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>There is no preset &quot;%1&quot;; there are: %2.</source>
        <translation>Non esiste un preset «%1»; quelli presenti sono: %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+26"/>
        <source>A preset needs a name.</source>
        <translation>Un preset richiede un nome.</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+26"/>
        <source>&quot;%1&quot; is a built-in preset&apos;s name.</source>
        <translation>«%1» è il nome di un preset integrato.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>There is no folder for presets (no home folder).</source>
        <translation>Non c&apos;è una cartella per i preset (nessuna cartella home).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The presets folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>La cartella dei preset «%1» non può essere creata: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+26"/>
        <source>The preset cannot be written: %1.</source>
        <translation>Il preset non può essere scritto: %1.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>A built-in preset cannot be renamed.</source>
        <translation>Un preset integrato non può essere rinominato.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+22"/>
        <source>There is no preset &quot;%1&quot;.</source>
        <translation>Non esiste un preset «%1».</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>There is a preset &quot;%1&quot; already.</source>
        <translation>Esiste già un preset «%1».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A built-in preset cannot be deleted.</source>
        <translation>Un preset integrato non può essere eliminato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preset cannot be deleted: %1.</source>
        <translation>Il preset non può essere eliminato: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (imported)</source>
        <translation> (importato)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>«%1» non può essere scritto: %2.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../convert/preview/previewrender.cpp" line="+88"/>
        <source>The encoder could not be started: %1</source>
        <translation>Impossibile avviare il codificatore: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The encoder made no picture.</source>
        <translation>Il codificatore non ha prodotto alcuna immagine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder failed.</source>
        <translation>Il codificatore non è riuscito.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewrequest.cpp" line="+42"/>
        <source>%1 holds sound only: there is no picture.</source>
        <translation>%1 contiene solo audio: non c&apos;è immagine.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file holds no picture.</source>
        <translation>Il file non contiene immagini.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file lasts only %1.</source>
        <translation>Il file dura solo %1.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewbatch.cpp" line="+114"/>
        <source>The range lasts only %1.</source>
        <translation>L&apos;intervallo dura solo %1.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../ui/previewdialog.cpp" line="+49"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Preview picture</source>
        <translation>Immagine di anteprima</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Set &amp;Start</source>
        <translation>Imposta &amp;inizio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range starts at this time</source>
        <translation>L&apos;intervallo dei file selezionati inizia a questo tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set &amp;End</source>
        <translation>Imposta &amp;fine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range ends at this time</source>
        <translation>L&apos;intervallo dei file selezionati finisce a questo tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole File</source>
        <translation>File i&amp;ntero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files are converted whole</source>
        <translation>I file selezionati vengono convertiti per intero</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Range: %1</source>
        <translation>Intervallo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range: whole file</source>
        <translation>Intervallo: file intero</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Audio:</source>
        <translation>&amp;Audio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ubtitles:</source>
        <translation>So&amp;ttotitoli:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Time:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Reading the file…</source>
        <translation>Lettura del file…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select a file in the list to preview it.</source>
        <translation>Seleziona un file nell&apos;elenco per vederne l&apos;anteprima.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No temporary folder for the picture: %1</source>
        <translation>Nessuna cartella temporanea per l&apos;immagine: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rendering…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The picture could not be read.</source>
        <translation>Impossibile leggere l&apos;immagine.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output size: %1×%2</source>
        <translation>Dimensione output: %1×%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>QuickCheck</name>
    <message>
        <location filename="../convert/checks/quickcheck.cpp" line="+69"/>
        <source>The output lasts %1 s of the input&apos;s %2 s.</source>
        <translation>L&apos;output dura %1 s dei %2 s dell&apos;input.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The disk is full: the encoder could not write the whole output.</source>
        <translation>Il disco è pieno: il codificatore non ha potuto scrivere tutto l&apos;output.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output could not be written: %1.</source>
        <translation>L&apos;output non ha potuto essere scritto: %1.</translation>
    </message>
</context>
<context>
    <name>RestoreBar</name>
    <message>
        <location filename="../ui/restorebar.cpp" line="+9"/>
        <location line="+15"/>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Restore the job list</source>
        <translation>Ripristina l&apos;elenco dei lavori</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Ambrell did not close properly. </source>
        <translation>Ambrell non è stato chiuso correttamente. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 file had not been converted.</source>
        <translation>1 file non era stato convertito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files had not been converted.</source>
        <translation>%1 file non erano stati convertiti.</translation>
    </message>
</context>
<context>
    <name>RunMonitor</name>
    <message>
        <location filename="../ui/runmonitor.cpp" line="+90"/>
        <source>ETA —</source>
        <translation>Tempo rimanente —</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 converted, %2 failed</source>
        <translation>%1 convertiti, %2 non riusciti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 already there</source>
        <translation>, %1 già presenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 stopped</source>
        <translation>, %1 fermati</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n with something left out (see its tooltip)</source>
        <translation>
            <numerusform>, %n con qualcosa omesso (vedi il suggerimento)</numerusform>
            <numerusform>, %n con qualcosa omesso (vedi i suggerimenti)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion stopped</source>
        <translation>Conversione fermata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conversion finished</source>
        <translation>Conversione terminata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Failed</source>
        <translation>Mostra non riusciti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ETA </source>
        <translation>Tempo rimanente </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Log — </source>
        <translation>Registro — </translation>
    </message>
</context>
<context>
    <name>RunPanel</name>
    <message>
        <location filename="../convert/format/quality.cpp" line="+7"/>
        <source>Profile Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced</source>
        <translation>Bilanciata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Small File</source>
        <translation>File piccolo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target Size…</source>
        <translation>Dimensione obiettivo…</translation>
    </message>
    <message>
        <location filename="../ui/runpanel.cpp" line="+31"/>
        <location line="+16"/>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Profile:</source>
        <translation>Profilo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected file&apos;s picture through the filters (F5)</source>
        <translation>L&apos;immagine del file selezionato attraverso i filtri (F5)</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>High keeps the most detail, Small File makes the smallest files; Profile Default leaves the encoder&apos;s own settings.</source>
        <translation>Alta conserva il massimo dettaglio, File piccolo produce i file più piccoli; Predefinita lascia le impostazioni del codificatore.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files are made the same at every quality.</source>
        <translation>I file %1 vengono prodotti allo stesso modo a ogni qualità.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Target Size</source>
        <translation>Dimensione obiettivo</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Largest size of each output (25MB, 700KB, 8MiB):</source>
        <translation>Dimensione massima di ogni output (25MB, 700KB, 8MiB):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is no size. Write it as 25MB, 700KB or 8MiB.</source>
        <translation>«%1» non è una dimensione. Scrivila come 25MB, 700KB o 8MiB.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Each output at most %1, two passes where the encoder takes them</source>
        <translation>Ogni output al massimo %1, due passate dove il codificatore le supporta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target %1…</source>
        <translation>Obiettivo %1…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Stop the conversion?</source>
        <translation>Fermare la conversione?</translation>
    </message>
</context>
<context>
    <name>RunStatusBar</name>
    <message>
        <location filename="../ui/runstatusbar.cpp" line="+17"/>
        <location line="+14"/>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+17"/>
        <location line="+26"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Holds every running conversion where it is, and starts no other until Resume</source>
        <translation>Ferma ogni conversione in corso al punto in cui si trova e non ne avvia altre fino a Riprendi</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Converting </source>
        <translation>Conversione di </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file %1 of %2</source>
        <translation>file %1 di %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%1 completati su %2, %3 in corso</translation>
    </message>
</context>
<context>
    <name>SavedJobList</name>
    <message>
        <location filename="../convert/jobs/savedjoblist.cpp" line="+148"/>
        <source>it is larger than %1 MiB</source>
        <translation>supera %1 MiB</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+12"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>it was written in another format (%1, not %2) by Ambrell %3</source>
        <translation>è stato scritto in un altro formato (%1, non %2) da Ambrell %3</translation>
    </message>
</context>
<context>
    <name>SettingsMove</name>
    <message>
        <location filename="../online/settingsmove.cpp" line="+21"/>
        <source>Could not move the settings from %1 to %2: %3. The earlier file is left as it is; this run starts from the default settings.</source>
        <translation>Impossibile spostare le impostazioni da %1 a %2: %3. Il file precedente resta com&apos;è; questa esecuzione parte dalle impostazioni predefinite.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Using the settings in %1; the earlier file %2 is left as it is and can be removed.</source>
        <translation>Vengono usate le impostazioni in %1; il file precedente %2 resta com&apos;è e può essere rimosso.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>supera %1 MiB</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The settings now live in %1; the earlier file %2 could not be removed and is no longer read.</source>
        <translation>Le impostazioni ora si trovano in %1; il file precedente %2 non ha potuto essere rimosso e non viene più letto.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../online/settingsstore.cpp" line="+15"/>
        <source>The settings file %1 is not a regular file: the default settings are used, and changes are not kept.</source>
        <translation>Il file delle impostazioni %1 non è un file regolare: vengono usate le impostazioni predefinite e le modifiche non vengono conservate.</translation>
    </message>
</context>
<context>
    <name>StreamCopy</name>
    <message>
        <location filename="../convert/command/streamcopy.cpp" line="+27"/>
        <source>a filter applies</source>
        <translation>si applica un filtro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a subtitle is burned in</source>
        <translation>un sottotitolo viene impresso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the encoder did not name the container&apos;s codec</source>
        <translation>il codificatore non ha indicato il codec del contenitore</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+31"/>
        <source>%1, not %2</source>
        <translation>%1, non %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>%1 is not 8-bit 4:2:0</source>
        <translation>%1 non è 8 bit 4:2:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H.264 profile %1</source>
        <translation>profilo H.264 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not 4:2:0</source>
        <translation>%1 non è 4:2:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 container keeps no time for every frame</source>
        <translation>il contenitore %1 non conserva un tempo per ogni fotogramma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the range does not start on a key frame</source>
        <translation>l&apos;intervallo non inizia su un fotogramma chiave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot keep the picture&apos;s rotation</source>
        <translation>%1 non può conservare la rotazione dell&apos;immagine</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>copied (%1)</source>
        <translation>copiato (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>encoded: %1</source>
        <translation>codificato: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the input could not be read</source>
        <translation>impossibile leggere l&apos;input</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the encoder did not name the container&apos;s codecs</source>
        <translation>il codificatore non ha indicato i codec del contenitore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a quality is chosen</source>
        <translation>è scelta una qualità</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>none to copy</source>
        <translation>nessuno da copiare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams: %1</source>
        <translation>Flussi: %1</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <location filename="../convert/command/streamplan.cpp" line="+74"/>
        <source>%1 holds no sound</source>
        <translation>%1 non contiene audio</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the audio rule keeps the default track</source>
        <translation>la regola audio mantiene la traccia predefinita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the audio rule keeps %1</source>
        <translation>la regola audio mantiene %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no track in %1, the default one kept</source>
        <translation>nessuna traccia in %1, mantenuta quella predefinita</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 holds one</source>
        <translation>%1 ne contiene una</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 of %2 sound tracks kept: %3</source>
        <translation>%1 di %2 tracce audio mantenute: %3</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>subtitles left out (%1): %2 has no picture to burn them into</source>
        <translation>sottotitoli omessi (%1): %2 non ha un&apos;immagine in cui imprimerli</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>other subtitles left out (%1): one is burned into the picture</source>
        <translation>altri sottotitoli omessi (%1): uno viene impresso nell&apos;immagine</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 of %2 subtitles kept: the subtitle rule keeps %3</source>
        <translation>%1 di %2 sottotitoli mantenuti: la regola dei sottotitoli mantiene %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>subtitles left out (%1): %2 cannot hold them</source>
        <translation>sottotitoli omessi (%1): %2 non può contenerli</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the cover picture left out</source>
        <translation>immagine di copertina omessa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 video streams kept: the first</source>
        <translation>%1 di %2 flussi video mantenuti: il primo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>attachments left out (%1): %2 cannot hold them</source>
        <translation>allegati omessi (%1): %2 non può contenerli</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>data streams left out (%1): no profile takes them as they are</source>
        <translation>flussi di dati omessi (%1): nessun profilo li accetta così come sono</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>chapters left out: %1 cannot hold them</source>
        <translation>capitoli omessi: %1 non può contenerli</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>subtitles left out: %1 holds sound only</source>
        <translation>sottotitoli omessi: %1 contiene solo audio</translation>
    </message>
</context>
<context>
    <name>TargetSize</name>
    <message>
        <location filename="../convert/command/targetsize.cpp" line="+66"/>
        <source>A target size needs the input&apos;s length, which could not be read.</source>
        <translation>Una dimensione obiettivo richiede la durata dell&apos;input, che non è stato possibile leggere.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is too small for %2 s: it leaves %3 kbit/s.</source>
        <translation>%1 è troppo piccolo per %2 s: lascia %3 kbit/s.</translation>
    </message>
</context>
<context>
    <name>TrackRules</name>
    <message>
        <location filename="../convert/format/trackrules.cpp" line="+158"/>
        <source>Audio: %1</source>
        <translation>Audio: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtitles: %1</source>
        <translation>Sottotitoli: %1</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <location filename="../ui/updatenotice.cpp" line="+95"/>
        <source>UPDATE AVAILABLE</source>
        <translation>AGGIORNAMENTO DISPONIBILE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click to download </source>
        <translation>Fai clic per scaricare </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download the new version</source>
        <translation>Scarica la nuova versione</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UpdateWatch</name>
    <message>
        <location filename="../ui/updatewatch.cpp" line="+72"/>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to download </source>
        <translation>Fai clic per scaricare </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>WatchedFolders</name>
    <message>
        <location filename="../convert/intake/watchedfolders.cpp" line="+116"/>
        <source>no longer watching %1: it was deleted or moved away</source>
        <translation>%1 non è più sorvegliata: è stata eliminata o spostata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changes came faster than they could be read; reading the watched folders again</source>
        <translation>le modifiche arrivavano più in fretta di quanto si potessero leggere; nuova lettura delle cartelle sorvegliate</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>cannot watch %1: %2</source>
        <translation>impossibile sorvegliare %1: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not following %1: it leads out of the watched folder %2</source>
        <translation>%1 non viene seguito: porta fuori dalla cartella sorvegliata %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the outputs would go into the watched folder %1 and be converted again; choose another --dest</source>
        <translation>gli output finirebbero nella cartella sorvegliata %1 e verrebbero convertiti di nuovo; scegli un altro --dest</translation>
    </message>
</context>
<context>
    <name>WhenFinished</name>
    <message>
        <location filename="../ui/whenfinished.cpp" line="+60"/>
        <source>Quitting in %1 s</source>
        <translation>Chiusura tra %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspending in %1 s</source>
        <translation>Sospensione tra %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Powering off in %1 s</source>
        <translation>Spegnimento tra %1 s</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The computer could not be powered off.</source>
        <translation>Impossibile spegnere il computer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The computer could not be suspended.</source>
        <translation>Impossibile sospendere il computer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>systemd-logind did not answer.</source>
        <translation>systemd-logind non ha risposto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The system service that does this (systemd-logind) is not running here.</source>
        <translation>Il servizio di sistema che se ne occupa (systemd-logind) non è in esecuzione qui.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This session is not allowed to do that.</source>
        <translation>Questa sessione non è autorizzata a farlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system did not answer in time.</source>
        <translation>Il sistema non ha risposto in tempo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system refused.</source>
        <translation>Il sistema ha rifiutato.</translation>
    </message>
</context>
</TS>
