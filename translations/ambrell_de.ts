<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/aboutdialog.cpp" line="+68"/>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Hidden picture</source>
        <translation>Verstecktes Bild</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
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
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Acknowledgements...</source>
        <translation>Danksagungen …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to uninstall...</source>
        <translation>Deinstallation …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>License...</source>
        <translation>Lizenz …</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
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
        <translation>1 Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fade In %1</source>
        <translation>Einblenden %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fade Out %1</source>
        <translation>Ausblenden %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>fit without padding</source>
        <translation>einpassen ohne Auffüllen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fit</source>
        <translation>einpassen</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Filters: %1</source>
        <translation>Filter: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../convert/run/batchrun.cpp" line="+209"/>
        <source>The output exists already: %1
</source>
        <translation>Die Ausgabe existiert bereits: %1
</translation>
    </message>
    <message>
        <location filename="../convert/run/entryrun.cpp" line="+166"/>
        <source>The chunks encoded apart cannot be joined into this output.
</source>
        <translation>Die einzeln kodierten Teilstücke lassen sich nicht zu dieser Ausgabe zusammenfügen.
</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Note: %1
</source>
        <translation>Hinweis: %1
</translation>
    </message>
    <message>
        <location filename="../convert/run/targetattempts.cpp" line="+37"/>
        <source>%1 takes no target size.</source>
        <translation>%1 unterstützt keine Zielgröße.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A target size needs one output file; %1 writes segments.</source>
        <translation>Eine Zielgröße braucht eine einzige Ausgabedatei; %1 schreibt Segmente.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No temporary folder for the passes&apos; log: %1</source>
        <translation>Kein temporärer Ordner für das Protokoll der Durchgänge: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The output is %1 bytes, %2% of the target: encoding again at %3 kbit/s.
</source>
        <translation>Die Ausgabe hat %1 Bytes, %2 % des Ziels: erneute Kodierung mit %3 kbit/s.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The encode at the higher rate failed: the first output stays.
</source>
        <translation>Die Kodierung mit der höheren Rate ist fehlgeschlagen: die erste Ausgabe bleibt.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output is %1 bytes, over the target size: the first output stays.
</source>
        <translation>Die Ausgabe hat %1 Bytes, mehr als die Zielgröße: die erste Ausgabe bleibt.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, smaller than the first: the first output stays.
</source>
        <translation>Die Ausgabe hat %1 Bytes, weniger als die erste: die erste Ausgabe bleibt.
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The encoder&apos;s best quality is smaller than the target: the output is as good as it gets.</source>
        <translation>Die beste Qualität des Encoders ist kleiner als das Ziel: besser wird die Ausgabe nicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output stays under 90% of the target.</source>
        <translation>Die Ausgabe bleibt unter 90 % des Ziels.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Size: %1 bytes, %2% of the target.
</source>
        <translation>Größe: %1 Bytes, %2% der Zielgröße.
</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>The output is %1 bytes, over the target size of %2 bytes.
</source>
        <translation>Die Ausgabe hat %1 Bytes und liegt über der Zielgröße von %2 Bytes.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, over the target size of %2 bytes: encoding again at %3 kbit/s.
</source>
        <translation>Die Ausgabe hat %1 Bytes und liegt über der Zielgröße von %2 Bytes: erneute Kodierung mit %3 kbit/s.
</translation>
    </message>
    <message>
        <location filename="../convert/run/entrycheck.cpp" line="+105"/>
        <source>The encoder stopped responding.
</source>
        <translation>Der Encoder reagiert nicht mehr.
</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/run/chunkedencode.cpp" line="+119"/>
        <source>Split into %n chunks.
</source>
        <translation>
            <numerusform>In %n Teilstück aufgeteilt.
</numerusform>
            <numerusform>In %n Teilstücke aufgeteilt.
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kept from an earlier run:%1
</source>
        <translation>Aus einem früheren Lauf behalten:%1
</translation>
    </message>
    <message>
        <location filename="../convert/plan/fileparts.cpp" line="+111"/>
        <location filename="../convert/run/chunkedencode.cpp" line="+38"/>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chunk %1</source>
        <translation>Teilstück %1</translation>
    </message>
    <message>
        <location filename="../convert/run/chunkedencode.cpp" line="+2"/>
        <source>join</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chunk %1 of %2</source>
        <translation>Teilstück %1 von %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Encoding %1: %2
</source>
        <translation>Kodiere %1: %2
</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The kept %1 is damaged: encoded again.
</source>
        <translation>Behaltenes Teil beschädigt (%1): erneut kodiert.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The %1 failed:
</source>
        <translation>Fehlgeschlagen (%1):
</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Joining: %1
</source>
        <translation>Zusammenfügen: %1
</translation>
    </message>
    <message>
        <location filename="../convert/plan/partrun.cpp" line="+73"/>
        <source>The input cannot be read.</source>
        <translation>Die Eingabe lässt sich nicht lesen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The input can no longer be encoded in chunks.</source>
        <translation>Die Eingabe lässt sich nicht mehr in Teilstücken kodieren.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The part cannot be read through: %1</source>
        <translation>Das Teil lässt sich nicht ganz lesen: %1</translation>
    </message>
</context>
<context>
    <name>BoundedLog</name>
    <message>
        <location filename="../convert/encoder/boundedlog.cpp" line="+48"/>
        <source>[earlier output left out: %1]
</source>
        <translation>[frühere Ausgabe ausgelassen: %1]
</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The output </source>
        <extracomment>How the run&apos;s own sentences about an output begin; each translated sentence must begin with the translation given here.</extracomment>
        <translation>Die Ausgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder stopped responding</source>
        <translation>Der Encoder reagiert nicht mehr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The checker </source>
        <translation>Der Prüfer </translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/cliarguments.cpp" line="+56"/>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>bad value for %1: %2</source>
        <translation>ungültiger Wert für %1: %2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>no folders to watch given</source>
        <translation>keine zu überwachenden Ordner angegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no files given</source>
        <translation>keine Dateien angegeben</translation>
    </message>
    <message>
        <location filename="../cli/cliinputs.cpp" line="+32"/>
        <source>cannot resolve the current folder: %1</source>
        <translation>der aktuelle Ordner kann nicht ermittelt werden: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no video files in %1</source>
        <translation>keine Videodateien in %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--watch: not a folder: %1</source>
        <translation>--watch: kein Ordner: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the destination is not valid UTF-8: %1</source>
        <translation>das Ziel ist kein gültiges UTF-8: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--overlay: no such file: %1</source>
        <translation>--overlay: Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <location filename="../cli/progressline.cpp" line="+13"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%1 von %2 fertig, %3 laufen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ETA %1</source>
        <translation>Restzeit %1</translation>
    </message>
    <message>
        <location filename="../cli/reportlines.cpp" line="+41"/>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <location filename="../cli/terminalprogress.cpp" line="+74"/>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Paused (press p to go on)</source>
        <translation>Angehalten (p drücken, um fortzufahren)</translation>
    </message>
    <message>
        <location filename="../cli/watchloop.cpp" line="+21"/>
        <source>cannot create the destination %1: %2</source>
        <translation>das Ziel %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>watching %1 (%2) for video files, converting to %3, until SIGINT or SIGTERM</source>
        <translation>überwache %1 (%2) auf Videodateien, konvertiere nach %3, bis SIGINT oder SIGTERM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 folder</source>
        <translation>1 Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 folders</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cannot watch the folders: %1</source>
        <translation>die Ordner können nicht überwacht werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none could be watched</source>
        <translation>keiner konnte überwacht werden</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+23"/>
        <source>scale to W by H; with fit, fit inside W by H keeping the shape (as the input is shown) and pad to W by H with black, centred; with fit-nopad, fit inside W by H at an even size of its own</source>
        <translation>auf W × H skalieren; mit fit in W × H einpassen, dabei die Form (wie die Eingabe angezeigt wird) beibehalten und mittig mit Schwarz auf W × H auffüllen; mit fit-nopad in W × H einpassen, in einer eigenen geraden Größe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keep W by H from left L, top T</source>
        <translation>W × H ab links L, oben T behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pad to W by H, picture at AW, AH</source>
        <translation>auf W × H auffüllen, Bild bei AW, AH</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lay IMAGE over the video at L:T (default %2:%3)</source>
        <translation>IMAGE bei L:T über das Video legen (Standard %2:%3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>draw TEXT</source>
        <translation>TEXT zeichnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>where the text goes (default %1:%2)</source>
        <translation>wo der Text steht (Standard %1:%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s size (default %1)</source>
        <translation>die Schriftgröße (Standard %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s colour (default %1)</source>
        <translation>die Textfarbe (Standard %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fade in from frame F over L frames; or in seconds, written with an s: Es over the first E s, Ss:Es from S s to E s (default colour %3)</source>
        <translation>ab Bild F über L Bilder einblenden; oder in Sekunden, mit s geschrieben: Es über die ersten E s, Ss:Es von S s bis E s (Standardfarbe %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>fade out from frame F over L frames; or in seconds, counted back from each file&apos;s end: As over the last A s, As:Bs from A s to B s before the end, the last B s staying COLOR (default colour %3)</source>
        <translation>ab Bild F über L Bilder ausblenden; oder in Sekunden, vom Ende jeder Datei zurückgezählt: As über die letzten A s, As:Bs von A s bis B s vor dem Ende, die letzten B s bleiben COLOR (Standardfarbe %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>balance red, green and blue</source>
        <translation>Rot, Grün und Blau abgleichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>turn a quarter clockwise or counter-clockwise, a half, or flip horizontally or vertically</source>
        <translation>eine Vierteldrehung im oder gegen den Uhrzeigersinn, eine halbe Drehung oder horizontal bzw. vertikal spiegeln</translation>
    </message>
    <message>
        <location filename="../convert/run/runoptions.cpp" line="+123"/>
        <source>openh264 gives H.264 where the container takes it,
mpeg4 the profile&apos;s own encoder (default %1)</source>
        <translation>openh264 erzeugt H.264, wo der Container es aufnimmt, mpeg4 den eigenen Encoder des Profils (Standard %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert N files at once; 0: one per processor
(default %1)</source>
        <translation>N Dateien gleichzeitig konvertieren; 0: eine je Prozessor (Standard %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>how each output is checked before it is OK: quick
reads the encoder&apos;s log (no write error, and the
output lasts as long as the input); full also opens
the output with ffprobe and decodes it whole; none
trusts the encoder&apos;s exit status (default %1)</source>
        <translation>wie jede Ausgabe geprüft wird, bevor sie OK ist: quick liest das Protokoll des Encoders (kein Schreibfehler, und die Ausgabe dauert so lange wie die Eingabe); full öffnet die Ausgabe zusätzlich mit ffprobe und dekodiert sie vollständig; none vertraut dem Exit-Status des Encoders (Standard %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>copy a stream as it is when the profile would make
the same codec of it and no filter applies (H.264
only in 8-bit 4:2:0, profiles Baseline, Main or
High; H.265 and AV1 in 4:2:0, 8 or 10 bits); the
others are encoded (default: off)</source>
        <translation>einen Stream unverändert kopieren, wenn das Profil
denselben Codec daraus machen würde und kein Filter
greift (H.264 nur in 8 Bit 4:2:0, Profile Baseline,
Main oder High; H.265 und AV1 in 4:2:0, 8 oder 10 Bit);
die anderen werden kodiert (Standard: aus)</translation>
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
        <translation>das Bild einer langen Datei in Teilstücken kodieren, an
Schlüsselbildern geschnitten, je mindestens 30 s, auf
den Plätzen von --jobs, und ihren Ton einmal, dann
alles zusammenfügen: auto erzeugt so viele Teilstücke
wie Plätze, N genau so viele; fertige Teilstücke
bleiben neben der Ausgabe, bis sie fertig ist, sodass
ein erneuter Lauf nach einem Absturz nur die fehlenden
kodiert (Standard %1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>which sound tracks each output keeps: all (each
with its language, title and flags), the default
one, or those in the languages named, in that
order (fra,eng; the default one when none is).
WAV, MP3 and FLV hold one: the default or the
first wanted (default %1)</source>
        <translation>welche Audiospuren jede Ausgabe behält: all (jede mit
ihrer Sprache, ihrem Titel und ihren Flags), die
Standardspur oder die in den genannten Sprachen, in
dieser Reihenfolge (fra,eng; die Standardspur, wenn
keine passt). WAV, MP3 und FLV enthalten eine: die
Standardspur oder die erste gewünschte (Standard %1)</translation>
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
        <translation>welche Untertitel jede Ausgabe behält, dazu eine Datei
neben der Eingabe (clip.srt, clip.en.srt, .ass, .vtt)
als weiterer: all, none, die in den genannten Sprachen,
oder einen (den von LANG, sonst den Standard) nach den
Filtern ins Bild einbrennen. Text erhält die Form des
Containers (mov_text in MP4/MOV, WebVTT in WEBM); was
ein Container nicht aufnehmen kann, wird weggelassen
und auf der Standardfehlerausgabe genannt (Standard %1)</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>put the files found in a FOLDER at the same place
below DIR/&lt;that folder&apos;s name&gt;, creating folders
as needed; other files go to DIR itself</source>
        <translation>die in einem FOLDER gefundenen Dateien an dieselbe Stelle unter DIR/&lt;Name dieses Ordners&gt; legen und Ordner nach Bedarf anlegen; andere Dateien kommen direkt nach DIR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>when the output&apos;s name is taken: number writes
&quot;name (2).ext&quot;; skip leaves a file whose output is
there (not empty) unconverted, its line says
Exists; replace puts the new output over the old
one once it is complete, never over the input
(default %1)</source>
        <translation>wenn der Name der Ausgabe vergeben ist: number schreibt „Name (2).ext“; skip lässt eine Datei, deren Ausgabe vorhanden (nicht leer) ist, unkonvertiert, ihre Zeile sagt Exists; replace ersetzt die alte Ausgabe durch die neue, sobald diese vollständig ist, niemals die Eingabe (Standard %1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the video encoder&apos;s own rate control and an audio
bit rate to match: high keeps the most detail, small
makes the smallest files; default, the default,
leaves the encoder&apos;s own settings. WAV, MP3 and GIF
are made the same at every level</source>
        <translation>die eigene Ratensteuerung des Video-Encoders und eine passende Audio-Bitrate: high erhält die meisten Details, small erzeugt die kleinsten Dateien; default, der Standard, lässt die Einstellungen des Encoders unverändert. WAV, MP3 und GIF werden auf jeder Stufe gleich erzeugt</translation>
    </message>
    <message>
        <location filename="../cli/clioptions.cpp" line="+26"/>
        <source>the output format, in any letter case (default %1):
%2
(mp4-hevc: MP4 with H.265; mkv-av1, webm-av1: AV1)</source>
        <translation>das Ausgabeformat, in beliebiger Schreibweise
(Standard %1):
%2
(mp4-hevc: MP4 mit H.265; mkv-av1, webm-av1: AV1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>destination folder, created when missing (default:
the current folder)</source>
        <translation>Zielordner, wird angelegt, wenn er fehlt (Standard: der aktuelle Ordner)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>take the profile, the quality, the filters, the name
pattern, the track rules and the settings that shape
the outputs from a built-in preset (%1),
one saved in the window, or a preset file; the
options after it change what it set</source>
        <translation>Profil, Qualität, Filter, Namensmuster, Spurregeln und
die Einstellungen, die die Ausgaben bestimmen, aus einer
eingebauten Voreinstellung (%1), einer im Fenster
gespeicherten oder einer Voreinstellungsdatei
übernehmen; die Optionen danach ändern, was sie
festgelegt hat</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>name each output by PATTERN, the profile&apos;s extension
added (default {name}); the placeholders:
%1</source>
        <translation>jede Ausgabe nach PATTERN benennen, die Dateiendung
des Profils angehängt (Standard {name}); die
Platzhalter:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make each output at most SIZE, and close to it: a
bit rate from the length (of the range) in two
passes where the encoder takes them, encoded once
more when over; SIZE as 25MB, 700KB or 8MiB (MB:
10^6 bytes, MiB: 2^20); sets --quality target-size</source>
        <translation>jede Ausgabe höchstens SIZE groß und nahe daran machen:
eine Bitrate aus der Länge (des Bereichs) in zwei
Durchgängen, wo der Encoder sie unterstützt, bei
Überschreitung noch einmal kodiert; SIZE wie 25MB,
700KB oder 8MiB (MB: 10^6 Bytes, MiB: 2^20); setzt
--quality target-size</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>convert each file from time T on (frame-accurate);
T in seconds (90, 12.5) or [HH:]MM:SS[.frac]</source>
        <translation>jede Datei ab Zeitpunkt T konvertieren (bildgenau); T
in Sekunden (90, 12.5) oder [HH:]MM:SS[.frac]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>convert each file up to time T</source>
        <translation>jede Datei bis Zeitpunkt T konvertieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert T of each file, from --start or the start</source>
        <translation>T jeder Datei konvertieren, ab --start oder ab dem
Anfang</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>keep running: convert the video files under each
FOLDER, then each new one there or in a new
subfolder once it is complete (closed, and unchanged
for %1 s), each once, until SIGINT or SIGTERM; an
output that exists is skipped unless --existing
says otherwise</source>
        <translation>weiterlaufen: die Videodateien unter jedem FOLDER konvertieren, dann jede neue dort oder in einem neuen Unterordner, sobald sie vollständig ist (geschlossen und %1 s unverändert), jede einmal, bis SIGINT oder SIGTERM; eine vorhandene Ausgabe wird übersprungen, sofern --existing nichts anderes sagt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>print each encoder command instead of running it</source>
        <translation>jeden Encoder-Befehl ausgeben, statt ihn auszuführen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the encoder&apos;s output for each file that fails</source>
        <translation>die Ausgabe des Encoders für jede fehlgeschlagene Datei ausgeben</translation>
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
        <translation>statt zu konvertieren, das Bild zum Zeitpunkt T jeder Datei durch die Filter als PNG ins Ziel schreiben, benannt wie die Ausgabe, aber mit der Endung .png (clip.mp4 ergibt clip.png, oder clip (2).png, wenn dieser Name vergeben ist); T in Sekunden (90, 12.5) oder [HH:]MM:SS[.frac] (1:30, 00:01:30.5); bei einem Bereich zählt T ab dessen Anfang (--start 10 --preview 2: die Eingabe bei 12 s)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>instead of converting, write into DIR a plan of
numbered tasks, one per file, with these options,
for hosts that share DIR and the files to run with
--task (a Slurm job array, GNU Parallel)</source>
        <translation>statt zu konvertieren, in DIR einen Plan nummerierter
Aufgaben schreiben, eine je Datei, mit diesen Optionen,
für Rechner, die DIR und die Dateien gemeinsam nutzen,
zum Ausführen mit --task (ein Slurm-Job-Array, GNU
Parallel)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --plan: the folder that the files, the
destination and the overlay lie below, which the
plan names them from (default: /)</source>
        <translation>mit --plan: der Ordner, unter dem die Dateien, das Ziel
und das Overlay liegen und von dem aus der Plan sie
benennt (Standard: /)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run task N of the plan in DIR: DIR N; a task that
is done is left alone, one another host holds is
refused, one whose host died is run again</source>
        <translation>Aufgabe N des Plans in DIR ausführen: DIR N; eine
erledigte Aufgabe bleibt unberührt, eine, die ein
anderer Rechner hält, wird abgelehnt, eine, deren
Rechner ausgefallen ist, wird erneut ausgeführt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>print how many tasks of the plan in DIR are done,
failed, running and not started, each failed one
with the end of its log, and the failed numbers as
a Slurm array (1,4-6) to run again</source>
        <translation>ausgeben, wie viele Aufgaben des Plans in DIR erledigt,
fehlgeschlagen, laufend und nicht begonnen sind, jede
fehlgeschlagene mit dem Ende ihres Protokolls, und die
fehlgeschlagenen Nummern als Slurm-Array (1,4-6) zum
erneuten Ausführen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print the report of the plan in DIR, one line per
file as a batch does; exit 0 only when all are OK</source>
        <translation>den Bericht des Plans in DIR ausgeben, eine Zeile je
Datei wie bei einem Stapel; Exit-Status 0 nur, wenn
alle OK sind</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>every later argument is a file</source>
        <translation>jedes weitere Argument ist eine Datei</translation>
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
        <translation>Aufruf: ambrell-cli [OPTION]... FILE|FOLDER...
        ambrell-cli --watch [OPTION]... FOLDER...
        ambrell-cli --plan DIR [--root DIR] [OPTION]... FILE|FOLDER...
        ambrell-cli --task DIR N | --status DIR | --finish DIR</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Try &apos;ambrell-cli --help&apos; for more information.</source>
        <translation>„ambrell-cli --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Converts each FILE, and the video files under each FOLDER, with ffmpeg in the
order given, and prints a line per file:
the status (OK, Error, Stopped, Skipped or Exists), a tab, the input, a tab,
the output.</source>
        <translation>Konvertiert jede FILE und die Videodateien unter jedem FOLDER mit ffmpeg in der angegebenen Reihenfolge und gibt je Datei eine Zeile aus: den Status (OK, Error, Stopped, Skipped oder Exists), einen Tabulator, die Eingabe, einen Tabulator, die Ausgabe.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options (a value may also follow &apos;=&apos;, as in --profile=mkv):</source>
        <translation>Optionen (ein Wert kann auch nach „=“ folgen, wie in --profile=mkv):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters (each off unless given):</source>
        <translation>Filter (jeder aus, sofern nicht angegeben):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR is a name (white, DarkOrange), #RRGGBB, 0xRRGGBB, either with AA for
its opacity, or random; @ and an opacity from 0.0 to 1.0 (or 0x00 to 0xff)
may follow, as in red@0.5. Examples: --resize 640:360:fit,
--fade-in 0s:1.5s, --fade-out 2s:black (the last 2 s of each file, to black).</source>
        <translation>COLOR ist ein Name (white, DarkOrange), #RRGGBB, 0xRRGGBB, jeweils mit AA für die Deckkraft, oder random; @ und eine Deckkraft von 0.0 bis 1.0 (oder 0x00 bis 0xff) können folgen, wie in red@0.5. Beispiele: --resize 640:360:fit, --fade-in 0s:1.5s, --fade-out 2s:black (die letzten 2 s jeder Datei, nach Schwarz).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --chunks, a file that was cut short by a crash keeps its finished chunks:
the same command run again encodes only those missing.</source>
        <translation>Mit --chunks behält eine durch einen Absturz abgebrochene Datei ihre fertigen
Teilstücke: Derselbe Befehl, erneut ausgeführt, kodiert nur die fehlenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In a terminal, p or space pauses every encoder and goes on again; Ctrl-Z
pauses them and stops the program until it is continued (fg).</source>
        <translation>In einem Terminal hält p oder die Leertaste alle Encoder an
und setzt sie wieder fort; Strg-Z hält sie an und stoppt das
Programm, bis es fortgesetzt wird (fg).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run the same command again with --keep-tree --existing=skip to finish an
interrupted batch or to convert only what is new in a growing folder.</source>
        <translation>Führen Sie denselben Befehl erneut mit --keep-tree --existing=skip aus, um einen unterbrochenen Stapel abzuschließen oder nur das Neue in einem wachsenden Ordner zu konvertieren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A plan spreads a batch over hosts that share DIR and the files: --plan writes
it (task numbers 0 to N-1), each host runs tasks with --task, --status tells
what is done and what failed, --finish prints the report. --task exits 0
when its file is OK or Exists (now or before), 1 otherwise.</source>
        <translation>Ein Plan verteilt einen Stapel auf Rechner, die DIR und die Dateien gemeinsam
nutzen: --plan schreibt ihn (Aufgabennummern 0 bis N-1), jeder Rechner führt
Aufgaben mit --task aus, --status zeigt, was erledigt und was fehlgeschlagen
ist, --finish gibt den Bericht aus. --task endet mit 0, wenn seine Datei OK oder
Exists ist (jetzt oder zuvor), sonst mit 1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit status: 0 when every file is OK or Exists; 1 when one is not or the run
was interrupted (Ctrl-C); 2 on a usage error. With --watch a signal is the
usual end: 0 when every file converted was OK or Exists, 1 when one was not or
an encoder had to be stopped.</source>
        <translation>Exit-Status: 0, wenn jede Datei OK oder Exists ist; 1, wenn eine es nicht ist oder der Lauf unterbrochen wurde (Strg+C); 2 bei einem Aufruffehler. Mit --watch ist ein Signal das übliche Ende: 0, wenn jede konvertierte Datei OK oder Exists war, 1, wenn eine es nicht war oder ein Encoder gestoppt werden musste.</translation>
    </message>
</context>
<context>
    <name>ClipRange</name>
    <message>
        <location filename="../convert/format/cliprange.cpp" line="+43"/>
        <source>The range ends at %1, before it starts (%2).</source>
        <translation>Der Bereich endet bei %1, bevor er beginnt (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The range starts at %1, after the input&apos;s end (%2).</source>
        <translation>Der Bereich beginnt bei %1, nach dem Ende der Eingabe (%2).</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <location filename="../ui/colorfield.cpp" line="+46"/>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>ColorValue</name>
    <message>
        <location filename="../convert/filters/colorvalue.cpp" line="+209"/>
        <source>The alpha after &quot;@&quot; must be a number from 0.0 to 1.0 or 0x00 to 0xff.</source>
        <translation>Der Alphawert nach „@“ muss eine Zahl von 0.0 bis 1.0 oder 0x00 bis 0xff sein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No colour is given.</source>
        <translation>Es ist keine Farbe angegeben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A colour by number has six or eight hex digits: #RRGGBB or #RRGGBBAA.</source>
        <translation>Eine Farbe als Zahl hat sechs oder acht Hexadezimalziffern: #RRGGBB oder #RRGGBBAA.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No colour is named &quot;%1&quot;.</source>
        <translation>Keine Farbe heißt „%1“.</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <location filename="../ui/destinationchooser.cpp" line="+28"/>
        <location line="+1"/>
        <source>Change Destination Folder</source>
        <translation>Zielordner ändern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select folder:</source>
        <translation>Ordner auswählen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Folder not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>Ordner nicht gefunden!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Videodateien (%1);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>EncoderAvailability</name>
    <message>
        <location filename="../ui/encoderavailability.cpp" line="+18"/>
        <source>OpenH264 (not in this ffmpeg: libx264 is used)</source>
        <translation>OpenH264 (nicht in diesem ffmpeg: libx264 wird verwendet)</translation>
    </message>
</context>
<context>
    <name>EncoderExit</name>
    <message>
        <location filename="../convert/encoder/encoderexit.cpp" line="+25"/>
        <source>The encoder could not be started: </source>
        <translation>Der Encoder konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The encoder ended with exit status %1.</source>
        <translation>Der Encoder endete mit Exit-Status %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The encoder was ended abnormally.</source>
        <translation>Der Encoder wurde abnormal beendet.</translation>
    </message>
</context>
<context>
    <name>EntryOutput</name>
    <message>
        <location filename="../convert/output/entryoutput.cpp" line="+10"/>
        <source>The destination folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>Der Zielordner „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The output is empty.
</source>
        <translation>Die Ausgabe ist leer.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be put in place: </source>
        <translation>Die Ausgabe kann nicht an ihren Platz gelegt werden: </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file name is not valid UTF-8: </source>
        <translation>Der Dateiname ist kein gültiges UTF-8: </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Ausgabedatei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output file &quot;%1&quot; cannot be created: %2.</source>
        <translation>Die Ausgabedatei „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>ErrorLogDialog</name>
    <message>
        <location filename="../ui/errorlogdialog.h" line="+15"/>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
</context>
<context>
    <name>ExistingOutput</name>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="+37"/>
        <source> It gets the next free name.</source>
        <translation> Sie erhält den nächsten freien Namen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The output &quot;%1&quot; would replace the input.</source>
        <translation>Die Ausgabe „%1“ würde die Eingabe ersetzen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is an M3U8 playlist, so it is not replaced.</source>
        <translation>„%1“ ist eine M3U8-Wiedergabeliste und wird daher nicht ersetzt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a regular file, so it is not replaced.</source>
        <translation>„%1“ ist keine reguläre Datei und wird daher nicht ersetzt.</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <location filename="../ui/feedbackdialog.cpp" line="+66"/>
        <source> feedback</source>
        <translation> – Feedback</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>I like it!</source>
        <translation>Gefällt mir!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Like</source>
        <translation>Gefällt mir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dislike it!</source>
        <translation>Gefällt mir nicht!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dislike</source>
        <translation>Gefällt mir nicht</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>We would really appreciate your feedback.</source>
        <translation>Wir freuen uns sehr über Ihr Feedback.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What did you like or dislike?</source>
        <translation>Was hat Ihnen gefallen oder nicht gefallen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Include my e-mail:</source>
        <translation>Meine E-Mail-Adresse mitsenden:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+2"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+49"/>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Invalid e-mail address!</source>
        <translation>Ungültige E-Mail-Adresse!</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Ihr Feedback ist angekommen.<byte value="xd"/><byte value="xd"/>Vielen Dank!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Etwas ist schiefgegangen. Ihr Feedback konnte nicht zugestellt werden.<byte value="xd"/><byte value="xd"/>Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>FilterChain</name>
    <message>
        <location filename="../convert/filters/filterchain.cpp" line="+166"/>
        <source>The fade-out counts back from the end of the file in seconds, but the length of this file is unknown.</source>
        <translation>Die Ausblendung zählt in Sekunden vom Ende der Datei zurück, aber die Länge dieser Datei ist unbekannt.</translation>
    </message>
</context>
<context>
    <name>FilterFields</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+42"/>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unit</source>
        <translation>Einheit</translation>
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
        <translation>Aktivieren</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit without padding</source>
        <translation>Einpassen ohne Rand</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Image File:</source>
        <translation>Bilddatei:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text colour</source>
        <translation>Die Textfarbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fade-in</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>First Frame:</source>
        <translation>Erstes Bild:</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+20"/>
        <source>Last Frame:</source>
        <translation>Letztes Bild:</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The fade-in colour</source>
        <translation>Die Farbe der Einblendung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From (s):</source>
        <translation>Von (s):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Seconds from the start of each file</source>
        <translation>Sekunden ab dem Anfang jeder Datei</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>To (s):</source>
        <translation>Bis (s):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fade-out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The fade-out colour</source>
        <translation>Die Farbe der Ausblendung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From end (s):</source>
        <translation>Ab Ende (s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade starts</source>
        <translation>Sekunden vor dem Ende jeder Datei: Die Ausblendung beginnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To end (s):</source>
        <translation>Bis Ende (s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade is complete, and the rest stays the colour</source>
        <translation>Sekunden vor dem Ende jeder Datei: Die Ausblendung ist vollständig, der Rest bleibt in der Farbe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>90 degrees clockwise</source>
        <translation>90 Grad im Uhrzeigersinn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90 degrees counterclockwise</source>
        <translation>90 Grad gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>180 degrees</source>
        <translation>180 Grad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 &quot;%2&quot; cannot be used. %3</source>
        <translation>%1 „%2“ kann nicht verwendet werden. %3</translation>
    </message>
</context>
<context>
    <name>FinishNotice</name>
    <message>
        <location filename="../ui/finishnotice.cpp" line="+9"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>When finished</source>
        <translation>Nach Abschluss</translation>
    </message>
</context>
<context>
    <name>FolderScanFeed</name>
    <message>
        <location filename="../ui/folderscanfeed.cpp" line="+78"/>
        <source>Scanning %1 – %2 video files found</source>
        <translation>Durchsuche %1 – %2 Videodateien gefunden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No new video files found</source>
        <translation>Keine neuen Videodateien gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 file added</source>
        <translation>1 Datei hinzugefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files added</source>
        <translation>%1 Dateien hinzugefügt</translation>
    </message>
</context>
<context>
    <name>FullCheck</name>
    <message>
        <location filename="../convert/checks/fullcheck.cpp" line="+158"/>
        <source>The output holds %1 of the %2 video streams planned.</source>
        <translation>Die Ausgabe enthält %1 der %2 geplanten Videostreams.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 sound tracks planned.</source>
        <translation>Die Ausgabe enthält %1 der %2 geplanten Audiospuren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output holds %1 of the %2 subtitles planned.</source>
        <translation>Die Ausgabe enthält %1 der %2 geplanten Untertitel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 attachments planned.</source>
        <translation>Die Ausgabe enthält %1 der %2 geplanten Anhänge.</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Sound track %1</source>
        <translation>Tonspur %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound track %1 (%2)</source>
        <translation>Tonspur %1 (%2)</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>%1 lasts %2 s of the input&apos;s %3 s.</source>
        <translation>%1 dauert %2 s der %3 s der Eingabe.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output cannot be opened%1.</source>
        <translation>Die Ausgabe kann nicht geöffnet werden%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output holds no video stream.</source>
        <translation>Die Ausgabe enthält keinen Videostream.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds no audio stream.</source>
        <translation>Die Ausgabe enthält keinen Audiostream.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output does not state its duration.</source>
        <translation>Die Ausgabe gibt ihre Dauer nicht an.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The output does not decode cleanly: %1</source>
        <translation>Die Ausgabe lässt sich nicht fehlerfrei dekodieren: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be decoded.</source>
        <translation>Die Ausgabe kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The decoded picture lasts %1 s of the input&apos;s %2 s.</source>
        <translation>Das dekodierte Bild dauert %1 s der %2 s der Eingabe.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 decodes to %2 s of the input&apos;s %3 s.</source>
        <translation>%1 ergibt dekodiert %2 s der %3 s der Eingabe.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The checker %1 could not be started: %2</source>
        <translation>Der Prüfer %1 konnte nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <location filename="../convert/checks/inputcheck.cpp" line="+21"/>
        <source>The input &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not converted.</source>
        <translation>Die Eingabe „%1“ ist keine reguläre Datei (sondern ein Ordner, eine Pipe oder ein Gerät) und wird daher nicht konvertiert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The overlay picture &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not used.</source>
        <translation>Das Overlay-Bild „%1“ ist keine reguläre Datei (sondern ein Ordner, eine Pipe oder ein Gerät) und wird daher nicht verwendet.</translation>
    </message>
</context>
<context>
    <name>JobListCommands</name>
    <message>
        <location filename="../ui/jobcommands.cpp" line="+45"/>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+18"/>
        <source>File not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>Datei nicht gefunden!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Die Auftragsliste kann nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Another Ambrell window keeps its job list in %1; this window&apos;s list is not kept.</source>
        <translation>Ein anderes Ambrell-Fenster speichert seine Auftragsliste in %1; die Liste dieses Fensters wird nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The saved job list %1 was ignored: %2.</source>
        <translation>Die gespeicherte Auftragsliste %1 wurde ignoriert: %2.</translation>
    </message>
</context>
<context>
    <name>JobListModel</name>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="+91"/>
        <source>In the added folder: %1</source>
        <translation>Im hinzugefügten Ordner: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Video File</source>
        <translation>Videodatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
</context>
<context>
    <name>JobListStore</name>
    <message>
        <location filename="../convert/jobs/jobliststore.cpp" line="+27"/>
        <source>the list is larger than %1 MiB</source>
        <translation>die Liste ist größer als %1 MiB</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The job list cannot be kept in %1 (%2); it will not come back if Ambrell ends without closing.</source>
        <translation>Die Auftragsliste kann nicht in %1 gespeichert werden (%2); sie kommt nicht zurück, wenn Ambrell endet, ohne geschlossen zu werden.</translation>
    </message>
</context>
<context>
    <name>JobStatus</name>
    <message>
        <location filename="../convert/jobs/jobstate.cpp" line="+21"/>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exists</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="-32"/>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <location filename="../convert/checks/outputcheck.cpp" line="+7"/>
        <source>&amp;Quick</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Full</source>
        <translation>&amp;Vollständig</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../convert/run/runoptions.cpp" line="-136"/>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="-64"/>
        <source>Add a &amp;Number</source>
        <translation>&amp;Nummer anhängen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <location filename="../convert/run/finishaction.cpp" line="+7"/>
        <source>&amp;Do Nothing</source>
        <translation>&amp;Nichts tun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit Ambrell</source>
        <translation>Ambrell &amp;beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Suspend</source>
        <translation>&amp;Ruhezustand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Power Off</source>
        <translation>&amp;Ausschalten</translation>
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
        <translation>A&amp;utomatisch</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;All Tracks</source>
        <translation>&amp;Alle Spuren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default Track Only</source>
        <translation>Nur &amp;Standardspur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Burn into the Picture</source>
        <translation>Ins Bild &amp;einbrennen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Encoder</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simultaneous &amp;Conversions</source>
        <translation>&amp;Gleichzeitige Konvertierungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;Outputs</source>
        <translation>Ausgaben &amp;prüfen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show E&amp;rrors</source>
        <translation>&amp;Fehler anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cop&amp;y Streams When Possible</source>
        <translation>Streams &amp;kopieren, wenn möglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams that already have the profile&apos;s codec are copied, not encoded</source>
        <translation>Streams, die bereits den Codec des Profils haben, werden kopiert, nicht kodiert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Keep Folder Structure</source>
        <translation>Ordner&amp;struktur beibehalten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>When the Output E&amp;xists</source>
        <translation>Wenn die Ausgabe e&amp;xistiert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>W&amp;hen Finished</source>
        <translation>&amp;Nach Abschluss</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Split &amp;Long Files</source>
        <translation>&amp;Lange Dateien aufteilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A long file&apos;s picture is encoded in chunks at once, then joined</source>
        <translation>Das Bild einer langen Datei wird in mehreren Teilstücken gleichzeitig kodiert und dann zusammengefügt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Audio Tracks</source>
        <translation>&amp;Audiospuren</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+28"/>
        <source>&amp;Languages...</source>
        <translation>S&amp;prachen …</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Sound tracks in these languages, in order (fra,eng):</source>
        <translation>Audiospuren in diesen Sprachen, in dieser Reihenfolge (fra,eng):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;ubtitles</source>
        <translation>&amp;Untertitel</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Subtitles in these languages (eng,fra), or burn:LANG to burn one:</source>
        <translation>Untertitel in diesen Sprachen (eng,fra) oder burn:LANG, um einen einzubrennen:</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="+60"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files to the list</source>
        <translation>Dateien zur Liste hinzufügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Aboutbox</source>
        <translation>Info-Fenster anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Files...</source>
        <translation>Dateien &amp;hinzufügen …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Fo&amp;lder...</source>
        <translation>&amp;Ordner hinzufügen …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open &amp;Destination Folder</source>
        <translation>&amp;Zielordner öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Convert</source>
        <translation>&amp;Konvertieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preview…</source>
        <translation>&amp;Vorschau …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Output &amp;Names…</source>
        <translation>Ausgabena&amp;men …</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Online &amp;Help</source>
        <translation>Online-&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Update Notifications</source>
        <translation>&amp;Update-Benachrichtigungen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send &amp;Feedback...</source>
        <translation>&amp;Feedback senden …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber …</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open O&amp;utput</source>
        <translation>A&amp;usgabe öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in &amp;File Manager</source>
        <translation>Im &amp;Dateimanager anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Output in File Ma&amp;nager</source>
        <translation>Ausgabe im Dateima&amp;nager anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Lo&amp;g…</source>
        <translation>&amp;Protokoll anzeigen …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add F&amp;iles…</source>
        <translation>Dateien &amp;hinzufügen …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove from List</source>
        <translation>Aus der Liste &amp;entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/jobview.cpp" line="+13"/>
        <source>Video files</source>
        <translation>Videodateien</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="+169"/>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>A conversion is running. Stop it and quit?</source>
        <translation>Eine Konvertierung läuft. Anhalten und beenden?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <location filename="../ui/messagedialog.cpp" line="+88"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <location filename="../convert/output/namepattern.cpp" line="+56"/>
        <source>The name pattern has a &quot;{&quot; that is not closed.</source>
        <translation>Das Namensmuster enthält eine „{“, die nicht geschlossen wird.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The name pattern has an unknown placeholder {%1}; known are %2.</source>
        <translation>Das Namensmuster enthält einen unbekannten Platzhalter {%1}; bekannt sind %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The name pattern makes a file name: it cannot hold &quot;/&quot;.</source>
        <translation>Das Namensmuster erzeugt einen Dateinamen: Es darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name pattern is empty.</source>
        <translation>Das Namensmuster ist leer.</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <location filename="../ui/noticebar.cpp" line="+8"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close the notice</source>
        <translation>Hinweis schließen</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../ui/openaddress.cpp" line="+20"/>
        <source>No program was found to open this address. Copy it to open it yourself:

</source>
        <translation>Es wurde kein Programm gefunden, das diese Adresse öffnet. Kopieren Sie sie, um sie selbst zu öffnen:

</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../ui/fieldcontrols.cpp" line="+185"/>
        <source>: Choose</source>
        <translation>: Auswählen</translation>
    </message>
    <message>
        <location filename="../ui/optionspanel.cpp" line="+193"/>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>: Browse</source>
        <translation>: Durchsuchen</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.gif);;All Files (*)</source>
        <translation>Bilddateien (*.png *.jpg *.jpeg *.bmp *.gif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../ui/optionssheets.cpp" line="+26"/>
        <source>Resize</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <location line="+11"/>
        <source>Output Size:</source>
        <translation>Ausgabegröße:</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Position:</source>
        <translation>Startposition:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Padding</source>
        <translation>Rand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add:</source>
        <translation>Hinzufügen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overlay Image</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image Position:</source>
        <translation>Bildposition:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Position:</source>
        <translation>Textposition:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fade Effect</source>
        <translation>Blenden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Color Balance</source>
        <translation>Farbbalance</translation>
    </message>
</context>
<context>
    <name>OutputNamesDialog</name>
    <message>
        <location filename="../ui/outputnamesdialog.cpp" line="+19"/>
        <source>Output Names</source>
        <translation>Ausgabenamen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name each output by this pattern (the profile&apos;s extension is added):</source>
        <translation>Jede Ausgabe nach diesem Muster benennen (die Dateiendung des Profils wird angehängt):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name pattern</source>
        <translation>Namensmuster</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Placeholders: %1. {date} is the input&apos;s creation date when it holds one, else the day it was last changed.</source>
        <translation>Platzhalter: %1. {date} ist das Erstellungsdatum der Eingabe, wenn sie eines enthält, sonst der Tag ihrer letzten Änderung.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Select a file in the list to see its output&apos;s name here.</source>
        <translation>Wählen Sie eine Datei in der Liste aus, um hier den Namen ihrer Ausgabe zu sehen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected file: %1</source>
        <translation>Ausgewählte Datei: %1</translation>
    </message>
</context>
<context>
    <name>OutputPresets</name>
    <message>
        <location filename="../ui/outputpresets.cpp" line="+48"/>
        <source>Preset:</source>
        <translation>Voreinstellung:</translation>
    </message>
</context>
<context>
    <name>PartialOutput</name>
    <message>
        <location filename="../convert/output/partialoutput.cpp" line="+203"/>
        <source>No free name for the playlist&apos;s segments.</source>
        <translation>Kein freier Name für die Segmente der Wiedergabeliste.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Removed the unfinished output of a run that ended early: %1</source>
        <translation>Die unfertige Ausgabe eines vorzeitig beendeten Laufs wurde entfernt: %1</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <location filename="../convert/run/preset.cpp" line="+119"/>
        <source>Left out of the preset: %1.</source>
        <translation>Nicht in die Voreinstellung übernommen: %1.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>This is not a preset file: it is %1.</source>
        <translation>Dies ist keine Voreinstellungsdatei: Es ist %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is not a preset file: it has no [Preset], [Output] or [Filters] section.</source>
        <translation>Dies ist keine Voreinstellungsdatei: Sie hat keinen Abschnitt [Preset], [Output] oder [Filters].</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1, which is no &quot;key=value&quot;</source>
        <translation>Zeile %1, die kein „key=value“ ist</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 = &quot;%2&quot;, not one of its values</source>
        <translation>%1 = „%2“, keiner seiner Werte</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>it was written by a newer version (%1), whose additions this one does not know</source>
        <translation>sie wurde von einer neueren Version (%1) geschrieben, deren Neuerungen diese nicht kennt</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the section [%1]</source>
        <translation>der Abschnitt [%1]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the unknown key %1</source>
        <translation>der unbekannte Schlüssel %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <location filename="../ui/presetbox.cpp" line="+24"/>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the profile, the quality, the filters and the output settings at once</source>
        <translation>Legt Profil, Qualität, Filter und Ausgabeeinstellungen auf einmal fest</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preset menu</source>
        <translation>Voreinstellungsmenü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save, rename, delete, import or export presets</source>
        <translation>Voreinstellungen speichern, umbenennen, löschen, importieren oder exportieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Save As…</source>
        <translation>&amp;Speichern unter …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (built in)</source>
        <translation>%1 (eingebaut)</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+6"/>
        <source>Save Preset</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Name of the preset:</source>
        <translation>Name der Voreinstellung:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>Die Voreinstellung „%1“ ersetzen?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Preset</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of the preset:</source>
        <translation>Neuer Name der Voreinstellung:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete Preset</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Die Voreinstellung „%1“ löschen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Preset</source>
        <translation>Voreinstellung importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Presets (*.ini)</source>
        <translation>Voreinstellungen (*.ini)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Export Preset</source>
        <translation>Voreinstellung exportieren</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <location filename="../convert/run/presetstore.cpp" line="+50"/>
        <source>There is no preset file &quot;%1&quot;.</source>
        <translation>Es gibt keine Voreinstellungsdatei „%1“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large for a preset file.</source>
        <translation>„%1“ ist zu groß für eine Voreinstellungsdatei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>There is no preset &quot;%1&quot;; there are: %2.</source>
        <translation>Es gibt keine Voreinstellung „%1“; vorhanden sind: %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+26"/>
        <source>A preset needs a name.</source>
        <translation>Eine Voreinstellung braucht einen Namen.</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+26"/>
        <source>&quot;%1&quot; is a built-in preset&apos;s name.</source>
        <translation>„%1“ ist der Name einer eingebauten Voreinstellung.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>There is no folder for presets (no home folder).</source>
        <translation>Es gibt keinen Ordner für Voreinstellungen (kein Home-Ordner).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The presets folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Der Ordner für Voreinstellungen „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+26"/>
        <source>The preset cannot be written: %1.</source>
        <translation>Die Voreinstellung kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>A built-in preset cannot be renamed.</source>
        <translation>Eine eingebaute Voreinstellung kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+22"/>
        <source>There is no preset &quot;%1&quot;.</source>
        <translation>Es gibt keine Voreinstellung „%1“.</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>There is a preset &quot;%1&quot; already.</source>
        <translation>Es gibt bereits eine Voreinstellung „%1“.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A built-in preset cannot be deleted.</source>
        <translation>Eine eingebaute Voreinstellung kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preset cannot be deleted: %1.</source>
        <translation>Die Voreinstellung kann nicht gelöscht werden: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (imported)</source>
        <translation> (importiert)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../convert/preview/previewrender.cpp" line="+88"/>
        <source>The encoder could not be started: %1</source>
        <translation>Der Encoder konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The encoder made no picture.</source>
        <translation>Der Encoder hat kein Bild erzeugt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder failed.</source>
        <translation>Der Encoder ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewrequest.cpp" line="+42"/>
        <source>%1 holds sound only: there is no picture.</source>
        <translation>%1 enthält nur Ton: Es gibt kein Bild.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file holds no picture.</source>
        <translation>Die Datei enthält kein Bild.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file lasts only %1.</source>
        <translation>Die Datei dauert nur %1.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewbatch.cpp" line="+114"/>
        <source>The range lasts only %1.</source>
        <translation>Der Bereich dauert nur %1.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../ui/previewdialog.cpp" line="+49"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Preview picture</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Set &amp;Start</source>
        <translation>&amp;Start setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range starts at this time</source>
        <translation>Der Bereich der ausgewählten Dateien beginnt bei dieser Zeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set &amp;End</source>
        <translation>&amp;Ende setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range ends at this time</source>
        <translation>Der Bereich der ausgewählten Dateien endet bei dieser Zeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole File</source>
        <translation>&amp;Ganze Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files are converted whole</source>
        <translation>Die ausgewählten Dateien werden vollständig konvertiert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Range: %1</source>
        <translation>Bereich: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range: whole file</source>
        <translation>Bereich: ganze Datei</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Audio:</source>
        <translation>&amp;Audio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ubtitles:</source>
        <translation>&amp;Untertitel:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Time:</source>
        <translation>&amp;Zeit:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Reading the file…</source>
        <translation>Datei wird gelesen …</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select a file in the list to preview it.</source>
        <translation>Wählen Sie eine Datei in der Liste aus, um sie in der Vorschau zu sehen.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No temporary folder for the picture: %1</source>
        <translation>Kein temporärer Ordner für das Bild: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rendering…</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The picture could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output size: %1×%2</source>
        <translation>Ausgabegröße: %1×%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>QuickCheck</name>
    <message>
        <location filename="../convert/checks/quickcheck.cpp" line="+69"/>
        <source>The output lasts %1 s of the input&apos;s %2 s.</source>
        <translation>Die Ausgabe dauert %1 s der %2 s der Eingabe.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The disk is full: the encoder could not write the whole output.</source>
        <translation>Der Datenträger ist voll: Der Encoder konnte nicht die ganze Ausgabe schreiben.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output could not be written: %1.</source>
        <translation>Die Ausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>RestoreBar</name>
    <message>
        <location filename="../ui/restorebar.cpp" line="+9"/>
        <location line="+15"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Restore the job list</source>
        <translation>Die Auftragsliste wiederherstellen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Ambrell did not close properly. </source>
        <translation>Ambrell wurde nicht ordnungsgemäß beendet. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 file had not been converted.</source>
        <translation>1 Datei war noch nicht konvertiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files had not been converted.</source>
        <translation>%1 Dateien waren noch nicht konvertiert.</translation>
    </message>
</context>
<context>
    <name>RunMonitor</name>
    <message>
        <location filename="../ui/runmonitor.cpp" line="+90"/>
        <source>ETA —</source>
        <translation>Restzeit —</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 converted, %2 failed</source>
        <translation>%1 konvertiert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 already there</source>
        <translation>, %1 bereits vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 stopped</source>
        <translation>, %1 abgebrochen</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n with something left out (see its tooltip)</source>
        <translation>
            <numerusform>, %n mit Auslassungen (siehe Tooltip)</numerusform>
            <numerusform>, %n mit Auslassungen (siehe Tooltip)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion stopped</source>
        <translation>Konvertierung abgebrochen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conversion finished</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Failed</source>
        <translation>Fehlgeschlagene anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ETA </source>
        <translation>Restzeit </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Log — </source>
        <translation>Protokoll – </translation>
    </message>
</context>
<context>
    <name>RunPanel</name>
    <message>
        <location filename="../convert/format/quality.cpp" line="+7"/>
        <source>Profile Default</source>
        <translation>Profilstandard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Small File</source>
        <translation>Kleine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target Size…</source>
        <translation>Zielgröße …</translation>
    </message>
    <message>
        <location filename="../ui/runpanel.cpp" line="+31"/>
        <location line="+16"/>
        <source>Convert</source>
        <translation>Konvertieren</translation>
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
        <translation>Ziel:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected file&apos;s picture through the filters (F5)</source>
        <translation>Das Bild der ausgewählten Datei durch die Filter (F5)</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>High keeps the most detail, Small File makes the smallest files; Profile Default leaves the encoder&apos;s own settings.</source>
        <translation>Hoch erhält die meisten Details, Kleine Datei erzeugt die kleinsten Dateien; Profilstandard lässt die Einstellungen des Encoders unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files are made the same at every quality.</source>
        <translation>%1-Dateien werden in jeder Qualität gleich erzeugt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Target Size</source>
        <translation>Zielgröße</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Largest size of each output (25MB, 700KB, 8MiB):</source>
        <translation>Höchstgröße jeder Ausgabe (25MB, 700KB, 8MiB):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is no size. Write it as 25MB, 700KB or 8MiB.</source>
        <translation>„%1“ ist keine Größe. Schreiben Sie sie als 25MB, 700KB oder 8MiB.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Each output at most %1, two passes where the encoder takes them</source>
        <translation>Jede Ausgabe höchstens %1, zwei Durchgänge, wo der Encoder sie unterstützt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target %1…</source>
        <translation>Ziel %1 …</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Stop the conversion?</source>
        <translation>Die Konvertierung stoppen?</translation>
    </message>
</context>
<context>
    <name>RunStatusBar</name>
    <message>
        <location filename="../ui/runstatusbar.cpp" line="+17"/>
        <location line="+14"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+17"/>
        <location line="+26"/>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Holds every running conversion where it is, and starts no other until Resume</source>
        <translation>Hält jede laufende Konvertierung an, wo sie ist, und startet keine weitere bis Fortsetzen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Converting </source>
        <translation>Konvertiere </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%1 von %2 fertig, %3 laufen</translation>
    </message>
</context>
<context>
    <name>SavedJobList</name>
    <message>
        <location filename="../convert/jobs/savedjoblist.cpp" line="+148"/>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+12"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>it was written in another format (%1, not %2) by Ambrell %3</source>
        <translation>sie wurde in einem anderen Format (%1, nicht %2) von Ambrell %3 geschrieben</translation>
    </message>
</context>
<context>
    <name>SettingsMove</name>
    <message>
        <location filename="../online/settingsmove.cpp" line="+21"/>
        <source>Could not move the settings from %1 to %2: %3. The earlier file is left as it is; this run starts from the default settings.</source>
        <translation>Die Einstellungen konnten nicht von %1 nach %2 verschoben werden: %3. Die frühere Datei bleibt unverändert; dieser Lauf beginnt mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Using the settings in %1; the earlier file %2 is left as it is and can be removed.</source>
        <translation>Die Einstellungen in %1 werden verwendet; die frühere Datei %2 bleibt unverändert und kann entfernt werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The settings now live in %1; the earlier file %2 could not be removed and is no longer read.</source>
        <translation>Die Einstellungen liegen jetzt in %1; die frühere Datei %2 konnte nicht entfernt werden und wird nicht mehr gelesen.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../online/settingsstore.cpp" line="+15"/>
        <source>The settings file %1 is not a regular file: the default settings are used, and changes are not kept.</source>
        <translation>Die Einstellungsdatei %1 ist keine reguläre Datei: Es werden die Standardeinstellungen verwendet, und Änderungen werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>StreamCopy</name>
    <message>
        <location filename="../convert/command/streamcopy.cpp" line="+27"/>
        <source>a filter applies</source>
        <translation>ein Filter greift</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a subtitle is burned in</source>
        <translation>ein Untertitel wird eingebrannt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the encoder did not name the container&apos;s codec</source>
        <translation>der Encoder hat den Codec des Containers nicht genannt</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+31"/>
        <source>%1, not %2</source>
        <translation>%1, nicht %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>%1 is not 8-bit 4:2:0</source>
        <translation>%1 ist nicht 8 Bit 4:2:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H.264 profile %1</source>
        <translation>H.264-Profil %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not 4:2:0</source>
        <translation>%1 ist nicht 4:2:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 container keeps no time for every frame</source>
        <translation>der Container %1 speichert nicht für jedes Bild eine Zeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the range does not start on a key frame</source>
        <translation>der Bereich beginnt nicht an einem Schlüsselbild</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot keep the picture&apos;s rotation</source>
        <translation>%1 kann die Drehung des Bildes nicht speichern</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>copied (%1)</source>
        <translation>kopiert (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>encoded: %1</source>
        <translation>kodiert: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the input could not be read</source>
        <translation>die Eingabe konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the encoder did not name the container&apos;s codecs</source>
        <translation>der Encoder hat die Codecs des Containers nicht genannt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a quality is chosen</source>
        <translation>eine Qualität ist gewählt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>none to copy</source>
        <translation>keine zu kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams: %1</source>
        <translation>Streams: %1</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <location filename="../convert/command/streamplan.cpp" line="+74"/>
        <source>%1 holds no sound</source>
        <translation>%1 enthält keinen Ton</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the audio rule keeps the default track</source>
        <translation>die Audioregel behält die Standardspur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the audio rule keeps %1</source>
        <translation>die Audioregel behält %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no track in %1, the default one kept</source>
        <translation>keine Spur in %1, die Standardspur behalten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 holds one</source>
        <translation>%1 enthält eine</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 of %2 sound tracks kept: %3</source>
        <translation>%1 von %2 Audiospuren behalten: %3</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>subtitles left out (%1): %2 has no picture to burn them into</source>
        <translation>Untertitel weggelassen (%1): %2 hat kein Bild, in das sie eingebrannt werden könnten</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>other subtitles left out (%1): one is burned into the picture</source>
        <translation>andere Untertitel weggelassen (%1): einer wird ins Bild eingebrannt</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 of %2 subtitles kept: the subtitle rule keeps %3</source>
        <translation>%1 von %2 Untertiteln behalten: die Untertitelregel behält %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>subtitles left out (%1): %2 cannot hold them</source>
        <translation>Untertitel weggelassen (%1): %2 kann sie nicht aufnehmen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the cover picture left out</source>
        <translation>das Coverbild weggelassen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 video streams kept: the first</source>
        <translation>%1 von %2 Videostreams behalten: der erste</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>attachments left out (%1): %2 cannot hold them</source>
        <translation>Anhänge weggelassen (%1): %2 kann sie nicht aufnehmen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>data streams left out (%1): no profile takes them as they are</source>
        <translation>Datenstreams weggelassen (%1): kein Profil übernimmt sie unverändert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>chapters left out: %1 cannot hold them</source>
        <translation>Kapitel weggelassen: %1 kann sie nicht aufnehmen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>subtitles left out: %1 holds sound only</source>
        <translation>Untertitel weggelassen: %1 enthält nur Ton</translation>
    </message>
</context>
<context>
    <name>TargetSize</name>
    <message>
        <location filename="../convert/command/targetsize.cpp" line="+66"/>
        <source>A target size needs the input&apos;s length, which could not be read.</source>
        <translation>Eine Zielgröße braucht die Länge der Eingabe, die nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is too small for %2 s: it leaves %3 kbit/s.</source>
        <translation>%1 ist zu klein für %2 s: Es bleiben %3 kbit/s.</translation>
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
        <translation>Untertitel: %1</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <location filename="../ui/updatenotice.cpp" line="+95"/>
        <source>UPDATE AVAILABLE</source>
        <translation>UPDATE VERFÜGBAR</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click to download </source>
        <translation>Zum Herunterladen klicken: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download the new version</source>
        <translation>Die neue Version herunterladen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UpdateWatch</name>
    <message>
        <location filename="../ui/updatewatch.cpp" line="+72"/>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to download </source>
        <translation>Zum Herunterladen klicken: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>WatchedFolders</name>
    <message>
        <location filename="../convert/intake/watchedfolders.cpp" line="+116"/>
        <source>no longer watching %1: it was deleted or moved away</source>
        <translation>%1 wird nicht mehr überwacht: Der Ordner wurde gelöscht oder verschoben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changes came faster than they could be read; reading the watched folders again</source>
        <translation>Änderungen kamen schneller, als sie gelesen werden konnten; die überwachten Ordner werden neu gelesen</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>cannot watch %1: %2</source>
        <translation>%1 kann nicht überwacht werden: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not following %1: it leads out of the watched folder %2</source>
        <translation>%1 wird nicht gefolgt: Es führt aus dem überwachten Ordner %2 hinaus</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the outputs would go into the watched folder %1 and be converted again; choose another --dest</source>
        <translation>die Ausgaben würden im überwachten Ordner %1 landen und erneut konvertiert; wählen Sie ein anderes --dest</translation>
    </message>
</context>
<context>
    <name>WhenFinished</name>
    <message>
        <location filename="../ui/whenfinished.cpp" line="+60"/>
        <source>Quitting in %1 s</source>
        <translation>Beenden in %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspending in %1 s</source>
        <translation>Ruhezustand in %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Powering off in %1 s</source>
        <translation>Ausschalten in %1 s</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The computer could not be powered off.</source>
        <translation>Der Computer konnte nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The computer could not be suspended.</source>
        <translation>Der Computer konnte nicht in den Ruhezustand versetzt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>systemd-logind did not answer.</source>
        <translation>systemd-logind hat nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The system service that does this (systemd-logind) is not running here.</source>
        <translation>Der Systemdienst dafür (systemd-logind) läuft hier nicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This session is not allowed to do that.</source>
        <translation>Diese Sitzung darf das nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system did not answer in time.</source>
        <translation>Das System hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system refused.</source>
        <translation>Das System hat abgelehnt.</translation>
    </message>
</context>
</TS>
