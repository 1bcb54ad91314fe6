<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/aboutdialog.cpp" line="+68"/>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Hidden picture</source>
        <translation>Imagen oculta</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Acknowledgements...</source>
        <translation>Agradecimientos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to uninstall...</source>
        <translation>Cómo desinstalar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>License...</source>
        <translation>Licencia…</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File not found!</source>
        <translation>¡Archivo no encontrado!</translation>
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
        <translation>1 fotograma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames</source>
        <translation>%1 fotogramas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fade In %1</source>
        <translation>Fundido de entrada %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fade Out %1</source>
        <translation>Fundido de salida %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>fit without padding</source>
        <translation>encajar sin relleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fit</source>
        <translation>encajar</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Filters: %1</source>
        <translation>Filtros: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../convert/run/batchrun.cpp" line="+209"/>
        <source>The output exists already: %1
</source>
        <translation>La salida ya existe: %1
</translation>
    </message>
    <message>
        <location filename="../convert/run/entryrun.cpp" line="+166"/>
        <source>The chunks encoded apart cannot be joined into this output.
</source>
        <translation>Los fragmentos codificados por separado no se pueden unir en esta salida.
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
        <translation>%1 no admite un tamaño objetivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A target size needs one output file; %1 writes segments.</source>
        <translation>Un tamaño objetivo requiere un único archivo de salida; %1 escribe segmentos.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No temporary folder for the passes&apos; log: %1</source>
        <translation>No hay carpeta temporal para el registro de las pasadas: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The output is %1 bytes, %2% of the target: encoding again at %3 kbit/s.
</source>
        <translation>La salida tiene %1 bytes, el %2 % del objetivo: se codifica de nuevo a %3 kbit/s.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The encode at the higher rate failed: the first output stays.
</source>
        <translation>La codificación a la tasa más alta falló: se queda la primera salida.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output is %1 bytes, over the target size: the first output stays.
</source>
        <translation>La salida tiene %1 bytes, más que el tamaño objetivo: se queda la primera salida.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, smaller than the first: the first output stays.
</source>
        <translation>La salida tiene %1 bytes, menos que la primera: se queda la primera salida.
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The encoder&apos;s best quality is smaller than the target: the output is as good as it gets.</source>
        <translation>La mejor calidad del codificador es más pequeña que el objetivo: la salida no puede ser mejor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output stays under 90% of the target.</source>
        <translation>La salida se queda por debajo del 90 % del objetivo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Size: %1 bytes, %2% of the target.
</source>
        <translation>Tamaño: %1 bytes, el %2% del objetivo.
</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>The output is %1 bytes, over the target size of %2 bytes.
</source>
        <translation>La salida ocupa %1 bytes, más que el tamaño objetivo de %2 bytes.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, over the target size of %2 bytes: encoding again at %3 kbit/s.
</source>
        <translation>La salida ocupa %1 bytes, más que el tamaño objetivo de %2 bytes: se vuelve a codificar a %3 kbit/s.
</translation>
    </message>
    <message>
        <location filename="../convert/run/entrycheck.cpp" line="+105"/>
        <source>The encoder stopped responding.
</source>
        <translation>El codificador dejó de responder.
</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/run/chunkedencode.cpp" line="+119"/>
        <source>Split into %n chunks.
</source>
        <translation>
            <numerusform>Dividido en %n fragmento.
</numerusform>
            <numerusform>Dividido en %n fragmentos.
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kept from an earlier run:%1
</source>
        <translation>Conservado de una ejecución anterior:%1
</translation>
    </message>
    <message>
        <location filename="../convert/plan/fileparts.cpp" line="+111"/>
        <location filename="../convert/run/chunkedencode.cpp" line="+38"/>
        <source>sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chunk %1</source>
        <translation>fragmento %1</translation>
    </message>
    <message>
        <location filename="../convert/run/chunkedencode.cpp" line="+2"/>
        <source>join</source>
        <translation>unión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chunk %1 of %2</source>
        <translation>fragmento %1 de %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Encoding %1: %2
</source>
        <translation>Codificando %1: %2
</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The kept %1 is damaged: encoded again.
</source>
        <translation>Lo conservado de «%1» está dañado: se vuelve a codificar.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The %1 failed:
</source>
        <translation>Falló «%1»:
</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Joining: %1
</source>
        <translation>Uniendo: %1
</translation>
    </message>
    <message>
        <location filename="../convert/plan/partrun.cpp" line="+73"/>
        <source>The input cannot be read.</source>
        <translation>No se puede leer la entrada.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The input can no longer be encoded in chunks.</source>
        <translation>La entrada ya no se puede codificar en fragmentos.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The part cannot be read through: %1</source>
        <translation>La parte no se puede leer entera: %1</translation>
    </message>
</context>
<context>
    <name>BoundedLog</name>
    <message>
        <location filename="../convert/encoder/boundedlog.cpp" line="+48"/>
        <source>[earlier output left out: %1]
</source>
        <translation>[salida anterior omitida: %1]
</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The output </source>
        <extracomment>How the run&apos;s own sentences about an output begin; each translated sentence must begin with the translation given here.</extracomment>
        <translation>La salida </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder stopped responding</source>
        <translation>El codificador dejó de responder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The checker </source>
        <translation>El comprobador </translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/cliarguments.cpp" line="+56"/>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>bad value for %1: %2</source>
        <translation>valor incorrecto para %1: %2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>no folders to watch given</source>
        <translation>no se indicaron carpetas que vigilar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no files given</source>
        <translation>no se indicaron archivos</translation>
    </message>
    <message>
        <location filename="../cli/cliinputs.cpp" line="+32"/>
        <source>cannot resolve the current folder: %1</source>
        <translation>no se puede determinar la carpeta actual: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no video files in %1</source>
        <translation>no hay archivos de vídeo en %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--watch: not a folder: %1</source>
        <translation>--watch: no es una carpeta: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the destination is not valid UTF-8: %1</source>
        <translation>el destino no es UTF-8 válido: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--overlay: no such file: %1</source>
        <translation>--overlay: no existe el archivo: %1</translation>
    </message>
    <message>
        <location filename="../cli/progressline.cpp" line="+13"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%1 terminados de %2, %3 en curso</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ETA %1</source>
        <translation>Tiempo restante %1</translation>
    </message>
    <message>
        <location filename="../cli/reportlines.cpp" line="+41"/>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <location filename="../cli/terminalprogress.cpp" line="+74"/>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Paused (press p to go on)</source>
        <translation>En pausa (pulse p para continuar)</translation>
    </message>
    <message>
        <location filename="../cli/watchloop.cpp" line="+21"/>
        <source>cannot create the destination %1: %2</source>
        <translation>no se puede crear el destino %1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>watching %1 (%2) for video files, converting to %3, until SIGINT or SIGTERM</source>
        <translation>vigilando %1 (%2) en busca de archivos de vídeo, convirtiendo a %3, hasta SIGINT o SIGTERM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 folder</source>
        <translation>1 carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 folders</source>
        <translation>%1 carpetas</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cannot watch the folders: %1</source>
        <translation>no se pueden vigilar las carpetas: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none could be watched</source>
        <translation>no se pudo vigilar ninguna</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+23"/>
        <source>scale to W by H; with fit, fit inside W by H keeping the shape (as the input is shown) and pad to W by H with black, centred; with fit-nopad, fit inside W by H at an even size of its own</source>
        <translation>escalar a W × H; con fit, encajar dentro de W × H manteniendo la forma (tal como se muestra la entrada) y rellenar con negro hasta W × H, centrado; con fit-nopad, encajar dentro de W × H con un tamaño par propio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keep W by H from left L, top T</source>
        <translation>conservar W × H desde la izquierda L y arriba T</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pad to W by H, picture at AW, AH</source>
        <translation>rellenar hasta W × H, imagen en AW, AH</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lay IMAGE over the video at L:T (default %2:%3)</source>
        <translation>superponer IMAGE al vídeo en L:T (predeterminado %2:%3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>draw TEXT</source>
        <translation>dibujar TEXT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>where the text goes (default %1:%2)</source>
        <translation>dónde va el texto (predeterminado %1:%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s size (default %1)</source>
        <translation>el tamaño del texto (predeterminado %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s colour (default %1)</source>
        <translation>el color del texto (predeterminado %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fade in from frame F over L frames; or in seconds, written with an s: Es over the first E s, Ss:Es from S s to E s (default colour %3)</source>
        <translation>fundido de entrada desde el fotograma F durante L fotogramas; o en segundos, escritos con una s: Es durante los primeros E s, Ss:Es de S s a E s (color predeterminado %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>fade out from frame F over L frames; or in seconds, counted back from each file&apos;s end: As over the last A s, As:Bs from A s to B s before the end, the last B s staying COLOR (default colour %3)</source>
        <translation>fundido de salida desde el fotograma F durante L fotogramas; o en segundos, contados hacia atrás desde el final de cada archivo: As durante los últimos A s, As:Bs de A s a B s antes del final, quedando los últimos B s en COLOR (color predeterminado %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>balance red, green and blue</source>
        <translation>equilibrar rojo, verde y azul</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>turn a quarter clockwise or counter-clockwise, a half, or flip horizontally or vertically</source>
        <translation>girar un cuarto en sentido horario o antihorario, media vuelta, o voltear en horizontal o en vertical</translation>
    </message>
    <message>
        <location filename="../convert/run/runoptions.cpp" line="+123"/>
        <source>openh264 gives H.264 where the container takes it,
mpeg4 the profile&apos;s own encoder (default %1)</source>
        <translation>openh264 produce H.264 donde el contenedor lo admite, mpeg4 el codificador propio del perfil (predeterminado %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert N files at once; 0: one per processor
(default %1)</source>
        <translation>convertir N archivos a la vez; 0: uno por procesador (predeterminado %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>how each output is checked before it is OK: quick
reads the encoder&apos;s log (no write error, and the
output lasts as long as the input); full also opens
the output with ffprobe and decodes it whole; none
trusts the encoder&apos;s exit status (default %1)</source>
        <translation>cómo se comprueba cada salida antes de darla por OK: quick lee el registro del codificador (sin errores de escritura, y la salida dura lo mismo que la entrada); full además abre la salida con ffprobe y la decodifica entera; none confía en el código de salida del codificador (predeterminado %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>copy a stream as it is when the profile would make
the same codec of it and no filter applies (H.264
only in 8-bit 4:2:0, profiles Baseline, Main or
High; H.265 and AV1 in 4:2:0, 8 or 10 bits); the
others are encoded (default: off)</source>
        <translation>copiar un flujo tal cual cuando el perfil produciría
el mismo códec y no se aplica ningún filtro (H.264
solo en 8 bits 4:2:0, perfiles Baseline, Main o High;
H.265 y AV1 en 4:2:0, 8 o 10 bits); los demás se
codifican (predeterminado: desactivado)</translation>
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
        <translation>codificar la imagen de un archivo largo en fragmentos
cortados en fotogramas clave, de al menos 30 s cada
uno, en las conversiones simultáneas de --jobs, y su
sonido una vez, y luego unirlos: auto crea tantos
fragmentos como conversiones simultáneas, N esa
cantidad; los fragmentos terminados se guardan junto a
la salida hasta que esté lista, así que una nueva
ejecución tras un fallo solo codifica los que faltan
(predeterminado %1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>which sound tracks each output keeps: all (each
with its language, title and flags), the default
one, or those in the languages named, in that
order (fra,eng; the default one when none is).
WAV, MP3 and FLV hold one: the default or the
first wanted (default %1)</source>
        <translation>qué pistas de audio conserva cada salida: all (cada
una con su idioma, título e indicadores), la
predeterminada, o las de los idiomas indicados, en ese
orden (fra,eng; la predeterminada si no hay ninguna).
WAV, MP3 y FLV contienen una: la predeterminada o la
primera deseada (predeterminado %1)</translation>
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
        <translation>qué subtítulos conserva cada salida, con un archivo
junto a la entrada (clip.srt, clip.en.srt, .ass, .vtt)
como uno más: all, none, los de los idiomas indicados,
o burn para incrustar uno (el de LANG, si no el
predeterminado) en la imagen tras los filtros. El
texto pasa a la forma del contenedor (mov_text en
MP4/MOV, WebVTT en WEBM); lo que un contenedor no
admite se omite y se indica en la salida de error
estándar (predeterminado %1)</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>put the files found in a FOLDER at the same place
below DIR/&lt;that folder&apos;s name&gt;, creating folders
as needed; other files go to DIR itself</source>
        <translation>poner los archivos encontrados en una FOLDER en el mismo lugar bajo DIR/&lt;nombre de esa carpeta&gt;, creando carpetas según haga falta; los demás archivos van a DIR directamente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>when the output&apos;s name is taken: number writes
&quot;name (2).ext&quot;; skip leaves a file whose output is
there (not empty) unconverted, its line says
Exists; replace puts the new output over the old
one once it is complete, never over the input
(default %1)</source>
        <translation>cuando el nombre de la salida está ocupado: number escribe «nombre (2).ext»; skip deja sin convertir un archivo cuya salida ya está (no vacía), su línea dice Exists; replace pone la nueva salida en lugar de la antigua cuando está completa, nunca en lugar de la entrada (predeterminado %1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the video encoder&apos;s own rate control and an audio
bit rate to match: high keeps the most detail, small
makes the smallest files; default, the default,
leaves the encoder&apos;s own settings. WAV, MP3 and GIF
are made the same at every level</source>
        <translation>el control de tasa propio del codificador de vídeo y una tasa de bits de audio acorde: high conserva el mayor detalle, small produce los archivos más pequeños; default, el predeterminado, deja los ajustes propios del codificador. WAV, MP3 y GIF se producen igual en todos los niveles</translation>
    </message>
    <message>
        <location filename="../cli/clioptions.cpp" line="+26"/>
        <source>the output format, in any letter case (default %1):
%2
(mp4-hevc: MP4 with H.265; mkv-av1, webm-av1: AV1)</source>
        <translation>el formato de salida, en mayúsculas o minúsculas
(predeterminado %1):
%2
(mp4-hevc: MP4 con H.265; mkv-av1, webm-av1: AV1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>destination folder, created when missing (default:
the current folder)</source>
        <translation>carpeta de destino, se crea si no existe (predeterminado: la carpeta actual)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>take the profile, the quality, the filters, the name
pattern, the track rules and the settings that shape
the outputs from a built-in preset (%1),
one saved in the window, or a preset file; the
options after it change what it set</source>
        <translation>tomar el perfil, la calidad, los filtros, el patrón de
nombre, las reglas de pistas y los ajustes que dan forma
a las salidas de un preajuste integrado (%1),
uno guardado en la ventana o un archivo de preajuste;
las opciones posteriores cambian lo que este fijó</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>name each output by PATTERN, the profile&apos;s extension
added (default {name}); the placeholders:
%1</source>
        <translation>nombrar cada salida según PATTERN, añadiendo la
extensión del perfil (predeterminado {name}); los
marcadores:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make each output at most SIZE, and close to it: a
bit rate from the length (of the range) in two
passes where the encoder takes them, encoded once
more when over; SIZE as 25MB, 700KB or 8MiB (MB:
10^6 bytes, MiB: 2^20); sets --quality target-size</source>
        <translation>hacer cada salida de como máximo SIZE, y cercana a ese
tamaño: una tasa de bits a partir de la duración (del
intervalo) en dos pasadas donde el codificador las
admite, y una codificación más si se pasa; SIZE como
25MB, 700KB o 8MiB (MB: 10^6 bytes, MiB: 2^20); fija
--quality target-size</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>convert each file from time T on (frame-accurate);
T in seconds (90, 12.5) or [HH:]MM:SS[.frac]</source>
        <translation>convertir cada archivo desde el instante T (con
precisión de fotograma); T en segundos (90, 12.5) o
[HH:]MM:SS[.frac]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>convert each file up to time T</source>
        <translation>convertir cada archivo hasta el instante T</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert T of each file, from --start or the start</source>
        <translation>convertir T de cada archivo, desde --start o desde el principio</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>keep running: convert the video files under each
FOLDER, then each new one there or in a new
subfolder once it is complete (closed, and unchanged
for %1 s), each once, until SIGINT or SIGTERM; an
output that exists is skipped unless --existing
says otherwise</source>
        <translation>seguir en marcha: convertir los archivos de vídeo bajo cada FOLDER y luego cada uno nuevo que llegue allí o a una subcarpeta nueva una vez completo (cerrado y sin cambios durante %1 s), cada uno una vez, hasta SIGINT o SIGTERM; una salida que ya existe se omite salvo que --existing diga otra cosa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>print each encoder command instead of running it</source>
        <translation>mostrar cada orden del codificador en lugar de ejecutarla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the encoder&apos;s output for each file that fails</source>
        <translation>mostrar la salida del codificador de cada archivo que falle</translation>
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
        <translation>en lugar de convertir, escribir la imagen en el instante T de cada archivo, pasada por los filtros, como PNG en el destino, con el nombre de la salida pero terminado en .png (clip.mp4 da clip.png, o clip (2).png si ese está ocupado); T en segundos (90, 12.5) o [HH:]MM:SS[.frac] (1:30, 00:01:30.5); con un intervalo, T cuenta desde su inicio (--start 10 --preview 2: la entrada a los 12 s)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>instead of converting, write into DIR a plan of
numbered tasks, one per file, with these options,
for hosts that share DIR and the files to run with
--task (a Slurm job array, GNU Parallel)</source>
        <translation>en lugar de convertir, escribir en DIR un plan de
tareas numeradas, una por archivo, con estas opciones,
para que las máquinas que comparten DIR y los archivos
lo ejecuten con --task (un array de trabajos de Slurm,
GNU Parallel)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --plan: the folder that the files, the
destination and the overlay lie below, which the
plan names them from (default: /)</source>
        <translation>con --plan: la carpeta bajo la que están los archivos,
el destino y la superposición, a partir de la cual el
plan los nombra (predeterminado: /)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run task N of the plan in DIR: DIR N; a task that
is done is left alone, one another host holds is
refused, one whose host died is run again</source>
        <translation>ejecutar la tarea N del plan en DIR: DIR N; una tarea
ya terminada no se toca, una que tiene otra máquina se
rechaza y una cuya máquina se cayó se vuelve a
ejecutar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>print how many tasks of the plan in DIR are done,
failed, running and not started, each failed one
with the end of its log, and the failed numbers as
a Slurm array (1,4-6) to run again</source>
        <translation>mostrar cuántas tareas del plan en DIR están
terminadas, fallidas, en curso y sin empezar, cada
fallida con el final de su registro, y los números
fallidos como array de Slurm (1,4-6) para volver a
ejecutarlos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print the report of the plan in DIR, one line per
file as a batch does; exit 0 only when all are OK</source>
        <translation>mostrar el informe del plan en DIR, una línea por
archivo como en un lote; sale con 0 solo cuando todos
están OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>every later argument is a file</source>
        <translation>cada argumento posterior es un archivo</translation>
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
        <translation>uso: ambrell-cli [OPTION]... FILE|FOLDER...
     ambrell-cli --watch [OPTION]... FOLDER...
     ambrell-cli --plan DIR [--root DIR] [OPTION]... FILE|FOLDER...
     ambrell-cli --task DIR N | --status DIR | --finish DIR</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Try &apos;ambrell-cli --help&apos; for more information.</source>
        <translation>Pruebe «ambrell-cli --help» para más información.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Converts each FILE, and the video files under each FOLDER, with ffmpeg in the
order given, and prints a line per file:
the status (OK, Error, Stopped, Skipped or Exists), a tab, the input, a tab,
the output.</source>
        <translation>Convierte cada FILE, y los archivos de vídeo bajo cada FOLDER, con ffmpeg en el orden dado, e imprime una línea por archivo: el estado (OK, Error, Stopped, Skipped o Exists), un tabulador, la entrada, un tabulador, la salida.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options (a value may also follow &apos;=&apos;, as in --profile=mkv):</source>
        <translation>Opciones (un valor también puede ir tras «=», como en --profile=mkv):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters (each off unless given):</source>
        <translation>Filtros (cada uno desactivado salvo que se indique):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR is a name (white, DarkOrange), #RRGGBB, 0xRRGGBB, either with AA for
its opacity, or random; @ and an opacity from 0.0 to 1.0 (or 0x00 to 0xff)
may follow, as in red@0.5. Examples: --resize 640:360:fit,
--fade-in 0s:1.5s, --fade-out 2s:black (the last 2 s of each file, to black).</source>
        <translation>COLOR es un nombre (white, DarkOrange), #RRGGBB, 0xRRGGBB, ambos con AA para la opacidad, o random; pueden seguir @ y una opacidad de 0.0 a 1.0 (o de 0x00 a 0xff), como en red@0.5. Ejemplos: --resize 640:360:fit, --fade-in 0s:1.5s, --fade-out 2s:black (los últimos 2 s de cada archivo, a negro).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --chunks, a file that was cut short by a crash keeps its finished chunks:
the same command run again encodes only those missing.</source>
        <translation>Con --chunks, un archivo interrumpido por un fallo conserva sus fragmentos
terminados: la misma orden ejecutada de nuevo solo codifica los que faltan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In a terminal, p or space pauses every encoder and goes on again; Ctrl-Z
pauses them and stops the program until it is continued (fg).</source>
        <translation>En una terminal, p o la barra espaciadora pausa todos los
codificadores y los reanuda; Ctrl-Z los pausa y detiene el
programa hasta que se reanude (fg).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run the same command again with --keep-tree --existing=skip to finish an
interrupted batch or to convert only what is new in a growing folder.</source>
        <translation>Ejecute la misma orden de nuevo con --keep-tree --existing=skip para terminar un lote interrumpido o convertir solo lo nuevo de una carpeta que crece.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A plan spreads a batch over hosts that share DIR and the files: --plan writes
it (task numbers 0 to N-1), each host runs tasks with --task, --status tells
what is done and what failed, --finish prints the report. --task exits 0
when its file is OK or Exists (now or before), 1 otherwise.</source>
        <translation>Un plan reparte un lote entre máquinas que comparten DIR y los archivos: --plan
lo escribe (números de tarea de 0 a N-1), cada máquina ejecuta tareas con
--task, --status indica qué está terminado y qué falló, --finish imprime el
informe. --task sale con 0 cuando su archivo está OK o Exists (ahora o antes),
1 en caso contrario.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit status: 0 when every file is OK or Exists; 1 when one is not or the run
was interrupted (Ctrl-C); 2 on a usage error. With --watch a signal is the
usual end: 0 when every file converted was OK or Exists, 1 when one was not or
an encoder had to be stopped.</source>
        <translation>Código de salida: 0 cuando todos los archivos son OK o Exists; 1 cuando alguno no lo es o la ejecución se interrumpió (Ctrl-C); 2 ante un error de uso. Con --watch, una señal es el final habitual: 0 cuando todos los archivos convertidos fueron OK o Exists, 1 cuando alguno no lo fue o hubo que detener un codificador.</translation>
    </message>
</context>
<context>
    <name>ClipRange</name>
    <message>
        <location filename="../convert/format/cliprange.cpp" line="+43"/>
        <source>The range ends at %1, before it starts (%2).</source>
        <translation>El intervalo termina en %1, antes de empezar (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The range starts at %1, after the input&apos;s end (%2).</source>
        <translation>El intervalo empieza en %1, después del final de la entrada (%2).</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <location filename="../ui/colorfield.cpp" line="+46"/>
        <source>Choose a colour</source>
        <translation>Elegir un color</translation>
    </message>
</context>
<context>
    <name>ColorValue</name>
    <message>
        <location filename="../convert/filters/colorvalue.cpp" line="+209"/>
        <source>The alpha after &quot;@&quot; must be a number from 0.0 to 1.0 or 0x00 to 0xff.</source>
        <translation>El alfa tras «@» debe ser un número de 0.0 a 1.0 o de 0x00 a 0xff.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No colour is given.</source>
        <translation>No se ha indicado ningún color.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A colour by number has six or eight hex digits: #RRGGBB or #RRGGBBAA.</source>
        <translation>Un color numérico tiene seis u ocho dígitos hexadecimales: #RRGGBB o #RRGGBBAA.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No colour is named &quot;%1&quot;.</source>
        <translation>Ningún color se llama «%1».</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <location filename="../ui/destinationchooser.cpp" line="+28"/>
        <location line="+1"/>
        <source>Change Destination Folder</source>
        <translation>Cambiar la carpeta de destino</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Folder not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>¡Carpeta no encontrada!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DroppedFiles</name>
    <message>
        <location filename="../convert/intake/droppedfiles.cpp" line="+48"/>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>Archivos de vídeo (%1);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>EncoderAvailability</name>
    <message>
        <location filename="../ui/encoderavailability.cpp" line="+18"/>
        <source>OpenH264 (not in this ffmpeg: libx264 is used)</source>
        <translation>OpenH264 (no está en este ffmpeg: se usa libx264)</translation>
    </message>
</context>
<context>
    <name>EncoderExit</name>
    <message>
        <location filename="../convert/encoder/encoderexit.cpp" line="+25"/>
        <source>The encoder could not be started: </source>
        <translation>No se pudo iniciar el codificador: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The encoder ended with exit status %1.</source>
        <translation>El codificador terminó con el código de salida %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The encoder was ended abnormally.</source>
        <translation>El codificador terminó de forma anómala.</translation>
    </message>
</context>
<context>
    <name>EntryOutput</name>
    <message>
        <location filename="../convert/output/entryoutput.cpp" line="+10"/>
        <source>The destination folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>No se puede crear la carpeta de destino «%1»: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The output is empty.
</source>
        <translation>La salida está vacía.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be put in place: </source>
        <translation>La salida no se puede colocar en su sitio: </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file name is not valid UTF-8: </source>
        <translation>El nombre del archivo no es UTF-8 válido: </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output file &quot;%1&quot; cannot be written: %2.</source>
        <translation>La salida «%1» no se puede escribir: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output file &quot;%1&quot; cannot be created: %2.</source>
        <translation>La salida «%1» no se puede crear: %2.</translation>
    </message>
</context>
<context>
    <name>ErrorLogDialog</name>
    <message>
        <location filename="../ui/errorlogdialog.h" line="+15"/>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>ExistingOutput</name>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="+37"/>
        <source> It gets the next free name.</source>
        <translation> Recibe el siguiente nombre libre.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The output &quot;%1&quot; would replace the input.</source>
        <translation>La salida «%1» reemplazaría la entrada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is an M3U8 playlist, so it is not replaced.</source>
        <translation>«%1» es una lista de reproducción M3U8, así que no se reemplaza.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a regular file, so it is not replaced.</source>
        <translation>«%1» no es un archivo normal, así que no se reemplaza.</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <location filename="../ui/feedbackdialog.cpp" line="+66"/>
        <source> feedback</source>
        <translation>: comentarios</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>I like it!</source>
        <translation>¡Me gusta!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Like</source>
        <translation>Me gusta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dislike it!</source>
        <translation>¡No me gusta!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dislike</source>
        <translation>No me gusta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>We would really appreciate your feedback.</source>
        <translation>Sus comentarios nos importan mucho.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What did you like or dislike?</source>
        <translation>¿Qué le gustó o no le gustó?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Include my e-mail:</source>
        <translation>Incluir mi correo electrónico:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E-mail address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+2"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+49"/>
        <source>Failure</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Invalid e-mail address!</source>
        <translation>¡Dirección de correo electrónico no válida!</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Hemos recibido sus comentarios.<byte value="xd"/><byte value="xd"/>¡Gracias!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Algo salió mal. No se pudieron entregar sus comentarios.<byte value="xd"/><byte value="xd"/>Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>FilterChain</name>
    <message>
        <location filename="../convert/filters/filterchain.cpp" line="+166"/>
        <source>The fade-out counts back from the end of the file in seconds, but the length of this file is unknown.</source>
        <translation>El fundido de salida cuenta en segundos hacia atrás desde el final del archivo, pero la duración de este archivo es desconocida.</translation>
    </message>
</context>
<context>
    <name>FilterFields</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+42"/>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unit</source>
        <translation>Unidad</translation>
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
        <translation>Activar</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Keep aspect ratio</source>
        <translation>Mantener la relación de aspecto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit without padding</source>
        <translation>Encajar sin relleno</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Image File:</source>
        <translation>Archivo de imagen:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font Size:</source>
        <translation>Tamaño de letra:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text colour</source>
        <translation>El color del texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fade-in</source>
        <translation>Fundido de entrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>First Frame:</source>
        <translation>Primer fotograma:</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+20"/>
        <source>Last Frame:</source>
        <translation>Último fotograma:</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The fade-in colour</source>
        <translation>El color del fundido de entrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From (s):</source>
        <translation>Desde (s):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Seconds from the start of each file</source>
        <translation>Segundos desde el inicio de cada archivo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>To (s):</source>
        <translation>Hasta (s):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fade-out</source>
        <translation>Fundido de salida</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The fade-out colour</source>
        <translation>El color del fundido de salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From end (s):</source>
        <translation>Desde el final (s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade starts</source>
        <translation>Segundos antes del final de cada archivo: empieza el fundido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To end (s):</source>
        <translation>Hasta el final (s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade is complete, and the rest stays the colour</source>
        <translation>Segundos antes del final de cada archivo: el fundido se completa y el resto queda del color</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>90 degrees clockwise</source>
        <translation>90 grados en sentido horario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90 degrees counterclockwise</source>
        <translation>90 grados en sentido antihorario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>180 degrees</source>
        <translation>180 grados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 &quot;%2&quot; cannot be used. %3</source>
        <translation>%1 «%2» no se puede usar. %3</translation>
    </message>
</context>
<context>
    <name>FinishNotice</name>
    <message>
        <location filename="../ui/finishnotice.cpp" line="+9"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>When finished</source>
        <translation>Al terminar</translation>
    </message>
</context>
<context>
    <name>FolderScanFeed</name>
    <message>
        <location filename="../ui/folderscanfeed.cpp" line="+78"/>
        <source>Scanning %1 – %2 video files found</source>
        <translation>Examinando %1 – %2 archivos de vídeo encontrados</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No new video files found</source>
        <translation>No se encontraron archivos de vídeo nuevos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 file added</source>
        <translation>1 archivo añadido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files added</source>
        <translation>%1 archivos añadidos</translation>
    </message>
</context>
<context>
    <name>FullCheck</name>
    <message>
        <location filename="../convert/checks/fullcheck.cpp" line="+158"/>
        <source>The output holds %1 of the %2 video streams planned.</source>
        <translation>La salida contiene %1 de los %2 flujos de vídeo previstos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 sound tracks planned.</source>
        <translation>La salida contiene %1 de las %2 pistas de audio previstas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output holds %1 of the %2 subtitles planned.</source>
        <translation>La salida contiene %1 de los %2 subtítulos previstos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 attachments planned.</source>
        <translation>La salida contiene %1 de los %2 adjuntos previstos.</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Sound track %1</source>
        <translation>La pista de audio %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound track %1 (%2)</source>
        <translation>La pista de audio %1 (%2)</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>%1 lasts %2 s of the input&apos;s %3 s.</source>
        <translation>%1 dura %2 s de los %3 s de la entrada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output cannot be opened%1.</source>
        <translation>La salida no se puede abrir%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output holds no video stream.</source>
        <translation>La salida no contiene ningún flujo de vídeo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds no audio stream.</source>
        <translation>La salida no contiene ningún flujo de audio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output does not state its duration.</source>
        <translation>La salida no indica su duración.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The output does not decode cleanly: %1</source>
        <translation>La salida no se decodifica limpiamente: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be decoded.</source>
        <translation>La salida no se puede decodificar.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The decoded picture lasts %1 s of the input&apos;s %2 s.</source>
        <translation>La imagen decodificada dura %1 s de los %2 s de la entrada.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 decodes to %2 s of the input&apos;s %3 s.</source>
        <translation>%1 se decodifica en %2 s de los %3 s de la entrada.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The checker %1 could not be started: %2</source>
        <translation>El comprobador %1 no se pudo iniciar: %2</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <location filename="../convert/checks/inputcheck.cpp" line="+21"/>
        <source>The input &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not converted.</source>
        <translation>La entrada «%1» no es un archivo normal (es una carpeta, una tubería o un dispositivo), así que no se convierte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The overlay picture &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not used.</source>
        <translation>La imagen superpuesta «%1» no es un archivo normal (es una carpeta, una tubería o un dispositivo), así que no se usa.</translation>
    </message>
</context>
<context>
    <name>JobListCommands</name>
    <message>
        <location filename="../ui/jobcommands.cpp" line="+45"/>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+18"/>
        <source>File not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>¡Archivo no encontrado!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>JobListKeeper</name>
    <message>
        <location filename="../ui/joblistkeeper.cpp" line="+61"/>
        <location line="+8"/>
        <source>The job list cannot be kept in %1 (%2).</source>
        <translation>La lista de trabajos no se puede guardar en %1 (%2).</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Another Ambrell window keeps its job list in %1; this window&apos;s list is not kept.</source>
        <translation>Otra ventana de Ambrell guarda su lista de trabajos en %1; la lista de esta ventana no se guarda.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The saved job list %1 was ignored: %2.</source>
        <translation>Se ignoró la lista de trabajos guardada %1: %2.</translation>
    </message>
</context>
<context>
    <name>JobListModel</name>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="+91"/>
        <source>In the added folder: %1</source>
        <translation>En la carpeta añadida: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Video File</source>
        <translation>Archivo de vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
</context>
<context>
    <name>JobListStore</name>
    <message>
        <location filename="../convert/jobs/jobliststore.cpp" line="+27"/>
        <source>the list is larger than %1 MiB</source>
        <translation>la lista supera los %1 MiB</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>supera los %1 MiB</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The job list cannot be kept in %1 (%2); it will not come back if Ambrell ends without closing.</source>
        <translation>La lista de trabajos no se puede guardar en %1 (%2); no se recuperará si Ambrell termina sin cerrarse.</translation>
    </message>
</context>
<context>
    <name>JobStatus</name>
    <message>
        <location filename="../convert/jobs/jobstate.cpp" line="+21"/>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exists</source>
        <translation>Ya existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="-32"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <location filename="../convert/checks/outputcheck.cpp" line="+7"/>
        <source>&amp;Quick</source>
        <translation>&amp;Rápida</translation>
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
        <translation>&amp;Desactivada</translation>
    </message>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="-64"/>
        <source>Add a &amp;Number</source>
        <translation>Añadir un &amp;número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <location filename="../convert/run/finishaction.cpp" line="+7"/>
        <source>&amp;Do Nothing</source>
        <translation>&amp;No hacer nada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit Ambrell</source>
        <translation>Salir de &amp;Ambrell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Suspend</source>
        <translation>&amp;Suspender</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Power Off</source>
        <translation>A&amp;pagar</translation>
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
        <translation>&amp;Automática</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;All Tracks</source>
        <translation>&amp;Todas las pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default Track Only</source>
        <translation>Solo la pista &amp;predeterminada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Burn into the Picture</source>
        <translation>In&amp;crustar en la imagen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Encoder</source>
        <translation>&amp;Codificador</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simultaneous &amp;Conversions</source>
        <translation>Conversiones &amp;simultáneas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;Outputs</source>
        <translation>Com&amp;probar salidas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show E&amp;rrors</source>
        <translation>Mostrar &amp;errores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cop&amp;y Streams When Possible</source>
        <translation>Cop&amp;iar flujos cuando sea posible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams that already have the profile&apos;s codec are copied, not encoded</source>
        <translation>Los flujos que ya tienen el códec del perfil se copian, no se codifican</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Keep Folder Structure</source>
        <translation>Mantener estructura de ca&amp;rpetas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>When the Output E&amp;xists</source>
        <translation>Si la salida e&amp;xiste</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>W&amp;hen Finished</source>
        <translation>Al &amp;terminar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Split &amp;Long Files</source>
        <translation>Dividir archivos &amp;largos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A long file&apos;s picture is encoded in chunks at once, then joined</source>
        <translation>La imagen de un archivo largo se codifica en fragmentos a la vez y luego se unen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Audio Tracks</source>
        <translation>Pistas de &amp;audio</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+28"/>
        <source>&amp;Languages...</source>
        <translation>&amp;Idiomas…</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Sound tracks in these languages, in order (fra,eng):</source>
        <translation>Pistas de audio en estos idiomas, en orden (fra,eng):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;ubtitles</source>
        <translation>S&amp;ubtítulos</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Subtitles in these languages (eng,fra), or burn:LANG to burn one:</source>
        <translation>Subtítulos en estos idiomas (eng,fra), o burn:LANG para incrustar uno:</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="+60"/>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files to the list</source>
        <translation>Añadir archivos a la lista</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Aboutbox</source>
        <translation>Mostrar la ventana Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Files...</source>
        <translation>&amp;Añadir archivos…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Fo&amp;lder...</source>
        <translation>Añadir &amp;carpeta…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open &amp;Destination Folder</source>
        <translation>Abrir carpeta de &amp;destino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Convert</source>
        <translation>C&amp;onvertir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preview…</source>
        <translation>&amp;Vista previa…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Output &amp;Names…</source>
        <translation>&amp;Nombres de salida…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Online &amp;Help</source>
        <translation>A&amp;yuda en línea</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Update Notifications</source>
        <translation>Notificaciones de &amp;actualizaciones</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send &amp;Feedback...</source>
        <translation>Enviar &amp;comentarios…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open O&amp;utput</source>
        <translation>Abrir la sa&amp;lida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in &amp;File Manager</source>
        <translation>Mostrar en el &amp;gestor de archivos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Output in File Ma&amp;nager</source>
        <translation>Mostrar la salida e&amp;n el gestor de archivos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Lo&amp;g…</source>
        <translation>Mostrar el &amp;registro…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add F&amp;iles…</source>
        <translation>Añadir arch&amp;ivos…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove from List</source>
        <translation>&amp;Quitar de la lista</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/jobview.cpp" line="+13"/>
        <source>Video files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="+169"/>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>A conversion is running. Stop it and quit?</source>
        <translation>Hay una conversión en curso. ¿Detenerla y salir?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <location filename="../ui/messagedialog.cpp" line="+88"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <location filename="../convert/output/namepattern.cpp" line="+56"/>
        <source>The name pattern has a &quot;{&quot; that is not closed.</source>
        <translation>El patrón de nombre tiene una «{» sin cerrar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The name pattern has an unknown placeholder {%1}; known are %2.</source>
        <translation>El patrón de nombre tiene un marcador desconocido {%1}; los conocidos son %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The name pattern makes a file name: it cannot hold &quot;/&quot;.</source>
        <translation>El patrón de nombre forma un nombre de archivo: no puede contener «/».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name pattern is empty.</source>
        <translation>El patrón de nombre está vacío.</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <location filename="../ui/noticebar.cpp" line="+8"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close the notice</source>
        <translation>Cerrar el aviso</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../ui/openaddress.cpp" line="+20"/>
        <source>No program was found to open this address. Copy it to open it yourself:

</source>
        <translation>No se encontró ningún programa para abrir esta dirección. Cópiela para abrirla usted mismo:

</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../ui/fieldcontrols.cpp" line="+185"/>
        <source>: Choose</source>
        <translation>: Elegir</translation>
    </message>
    <message>
        <location filename="../ui/optionspanel.cpp" line="+193"/>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>: Browse</source>
        <translation>: Examinar</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.gif);;All Files (*)</source>
        <translation>Archivos de imagen (*.png *.jpg *.jpeg *.bmp *.gif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../ui/optionssheets.cpp" line="+26"/>
        <source>Resize</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <location line="+11"/>
        <source>Output Size:</source>
        <translation>Tamaño de salida:</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Position:</source>
        <translation>Posición inicial:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Padding</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add:</source>
        <translation>Añadir:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overlay Image</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image Position:</source>
        <translation>Posición de la imagen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Position:</source>
        <translation>Posición del texto:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fade Effect</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Color Balance</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>OutputNamesDialog</name>
    <message>
        <location filename="../ui/outputnamesdialog.cpp" line="+19"/>
        <source>Output Names</source>
        <translation>Nombres de salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name each output by this pattern (the profile&apos;s extension is added):</source>
        <translation>Nombrar cada salida según este patrón (se añade la extensión del perfil):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name pattern</source>
        <translation>Patrón de nombre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Placeholders: %1. {date} is the input&apos;s creation date when it holds one, else the day it was last changed.</source>
        <translation>Marcadores: %1. {date} es la fecha de creación de la entrada si la tiene; si no, el día de su última modificación.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Select a file in the list to see its output&apos;s name here.</source>
        <translation>Seleccione un archivo de la lista para ver aquí el nombre de su salida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected file: %1</source>
        <translation>Archivo seleccionado: %1</translation>
    </message>
</context>
<context>
    <name>OutputPresets</name>
    <message>
        <location filename="../ui/outputpresets.cpp" line="+48"/>
        <source>Preset:</source>
        <translation>Preajuste:</translation>
    </message>
</context>
<context>
    <name>PartialOutput</name>
    <message>
        <location filename="../convert/output/partialoutput.cpp" line="+203"/>
        <source>No free name for the playlist&apos;s segments.</source>
        <translation>No hay ningún nombre libre para los segmentos de la lista de reproducción.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Removed the unfinished output of a run that ended early: %1</source>
        <translation>Se eliminó la salida inacabada de una ejecución que terminó antes de tiempo: %1</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <location filename="../convert/run/preset.cpp" line="+119"/>
        <source>Left out of the preset: %1.</source>
        <translation>Omitido del preajuste: %1.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>This is not a preset file: it is %1.</source>
        <translation>Esto no es un archivo de preajuste: es %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is not a preset file: it has no [Preset], [Output] or [Filters] section.</source>
        <translation>Esto no es un archivo de preajuste: no tiene ninguna sección [Preset], [Output] ni [Filters].</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1, which is no &quot;key=value&quot;</source>
        <translation>la línea %1, que no es «key=value»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 = &quot;%2&quot;, not one of its values</source>
        <translation>%1 = «%2», que no es uno de sus valores</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>it was written by a newer version (%1), whose additions this one does not know</source>
        <translation>lo escribió una versión más reciente (%1), cuyas novedades esta no conoce</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the section [%1]</source>
        <translation>la sección [%1]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the unknown key %1</source>
        <translation>la clave desconocida %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported</source>
        <translation>Importado</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <location filename="../ui/presetbox.cpp" line="+24"/>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the profile, the quality, the filters and the output settings at once</source>
        <translation>Establece a la vez el perfil, la calidad, los filtros y los ajustes de salida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preset menu</source>
        <translation>Menú de preajustes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save, rename, delete, import or export presets</source>
        <translation>Guardar, cambiar de nombre, eliminar, importar o exportar preajustes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Save As…</source>
        <translation>&amp;Guardar como…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename…</source>
        <translation>Cambiar &amp;nombre…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (built in)</source>
        <translation>%1 (integrado)</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+6"/>
        <source>Save Preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Name of the preset:</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>¿Reemplazar el preajuste «%1»?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Preset</source>
        <translation>Cambiar nombre del preajuste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of the preset:</source>
        <translation>Nuevo nombre del preajuste:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete Preset</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>¿Eliminar el preajuste «%1»?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Preset</source>
        <translation>Importar preajuste</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Presets (*.ini)</source>
        <translation>Preajustes (*.ini)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Export Preset</source>
        <translation>Exportar preajuste</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <location filename="../convert/run/presetstore.cpp" line="+50"/>
        <source>There is no preset file &quot;%1&quot;.</source>
        <translation>No existe el archivo de preajuste «%1».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large for a preset file.</source>
        <translation>«%1» es demasiado grande para un archivo de preajuste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«%1» no es un archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>There is no preset &quot;%1&quot;; there are: %2.</source>
        <translation>No existe el preajuste «%1»; los que hay son: %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+26"/>
        <source>A preset needs a name.</source>
        <translation>Un preajuste necesita un nombre.</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+26"/>
        <source>&quot;%1&quot; is a built-in preset&apos;s name.</source>
        <translation>«%1» es el nombre de un preajuste integrado.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>There is no folder for presets (no home folder).</source>
        <translation>No hay carpeta para los preajustes (no hay carpeta personal).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The presets folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>No se puede crear la carpeta de preajustes «%1»: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+26"/>
        <source>The preset cannot be written: %1.</source>
        <translation>No se puede escribir el preajuste: %1.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>A built-in preset cannot be renamed.</source>
        <translation>No se puede cambiar el nombre de un preajuste integrado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+22"/>
        <source>There is no preset &quot;%1&quot;.</source>
        <translation>No existe el preajuste «%1».</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>There is a preset &quot;%1&quot; already.</source>
        <translation>Ya existe un preajuste «%1».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A built-in preset cannot be deleted.</source>
        <translation>No se puede eliminar un preajuste integrado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preset cannot be deleted: %1.</source>
        <translation>No se puede eliminar el preajuste: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (imported)</source>
        <translation> (importado)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../convert/preview/previewrender.cpp" line="+88"/>
        <source>The encoder could not be started: %1</source>
        <translation>No se pudo iniciar el codificador: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The encoder made no picture.</source>
        <translation>El codificador no produjo ninguna imagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder failed.</source>
        <translation>El codificador falló.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewrequest.cpp" line="+42"/>
        <source>%1 holds sound only: there is no picture.</source>
        <translation>%1 solo contiene sonido: no hay imagen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file holds no picture.</source>
        <translation>El archivo no contiene ninguna imagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file lasts only %1.</source>
        <translation>El archivo dura solo %1.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewbatch.cpp" line="+114"/>
        <source>The range lasts only %1.</source>
        <translation>El rango solo dura %1.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../ui/previewdialog.cpp" line="+49"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Preview picture</source>
        <translation>Imagen de vista previa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Set &amp;Start</source>
        <translation>Fijar &amp;inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range starts at this time</source>
        <translation>El intervalo de los archivos seleccionados empieza en este instante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set &amp;End</source>
        <translation>Fijar &amp;final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range ends at this time</source>
        <translation>El intervalo de los archivos seleccionados termina en este instante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole File</source>
        <translation>Archivo &amp;completo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files are converted whole</source>
        <translation>Los archivos seleccionados se convierten completos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Range: %1</source>
        <translation>Intervalo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range: whole file</source>
        <translation>Intervalo: archivo completo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Audio:</source>
        <translation>&amp;Audio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ubtitles:</source>
        <translation>S&amp;ubtítulos:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Time:</source>
        <translation>&amp;Tiempo:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Reading the file…</source>
        <translation>Leyendo el archivo…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select a file in the list to preview it.</source>
        <translation>Seleccione un archivo de la lista para verlo en vista previa.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No temporary folder for the picture: %1</source>
        <translation>No hay carpeta temporal para la imagen: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rendering…</source>
        <translation>Generando…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The picture could not be read.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output size: %1×%2</source>
        <translation>Tamaño de salida: %1×%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>QuickCheck</name>
    <message>
        <location filename="../convert/checks/quickcheck.cpp" line="+69"/>
        <source>The output lasts %1 s of the input&apos;s %2 s.</source>
        <translation>La salida dura %1 s de los %2 s de la entrada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The disk is full: the encoder could not write the whole output.</source>
        <translation>El disco está lleno: el codificador no pudo escribir la salida completa.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output could not be written: %1.</source>
        <translation>La salida no se pudo escribir: %1.</translation>
    </message>
</context>
<context>
    <name>RestoreBar</name>
    <message>
        <location filename="../ui/restorebar.cpp" line="+9"/>
        <location line="+15"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Restore the job list</source>
        <translation>Restaurar la lista de trabajos</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Ambrell did not close properly. </source>
        <translation>Ambrell no se cerró correctamente. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 file had not been converted.</source>
        <translation>1 archivo no se había convertido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files had not been converted.</source>
        <translation>%1 archivos no se habían convertido.</translation>
    </message>
</context>
<context>
    <name>RunMonitor</name>
    <message>
        <location filename="../ui/runmonitor.cpp" line="+90"/>
        <source>ETA —</source>
        <translation>Tiempo restante —</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 converted, %2 failed</source>
        <translation>%1 convertidos, %2 fallidos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 already there</source>
        <translation>, %1 ya existían</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 stopped</source>
        <translation>, %1 detenidos</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n with something left out (see its tooltip)</source>
        <translation>
            <numerusform>, %n con algo omitido (vea su información emergente)</numerusform>
            <numerusform>, %n con algo omitido (vea su información emergente)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion stopped</source>
        <translation>Conversión detenida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conversion finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Failed</source>
        <translation>Mostrar fallidos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ETA </source>
        <translation>Tiempo restante </translation>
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
        <translation>Según perfil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced</source>
        <translation>Equilibrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Small File</source>
        <translation>Archivo pequeño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target Size…</source>
        <translation>Tamaño objetivo…</translation>
    </message>
    <message>
        <location filename="../ui/runpanel.cpp" line="+31"/>
        <location line="+16"/>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected file&apos;s picture through the filters (F5)</source>
        <translation>La imagen del archivo seleccionado pasada por los filtros (F5)</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>High keeps the most detail, Small File makes the smallest files; Profile Default leaves the encoder&apos;s own settings.</source>
        <translation>Alta conserva el mayor detalle, Archivo pequeño produce los archivos más pequeños; Según perfil deja los ajustes propios del codificador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files are made the same at every quality.</source>
        <translation>Los archivos %1 se producen igual en cualquier calidad.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Target Size</source>
        <translation>Tamaño objetivo</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Largest size of each output (25MB, 700KB, 8MiB):</source>
        <translation>Tamaño máximo de cada salida (25MB, 700KB, 8MiB):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is no size. Write it as 25MB, 700KB or 8MiB.</source>
        <translation>«%1» no es un tamaño. Escríbalo como 25MB, 700KB o 8MiB.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Each output at most %1, two passes where the encoder takes them</source>
        <translation>Cada salida como máximo de %1, en dos pasadas donde el codificador las admite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target %1…</source>
        <translation>Objetivo %1…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Stop the conversion?</source>
        <translation>¿Detener la conversión?</translation>
    </message>
</context>
<context>
    <name>RunStatusBar</name>
    <message>
        <location filename="../ui/runstatusbar.cpp" line="+17"/>
        <location line="+14"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+17"/>
        <location line="+26"/>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Holds every running conversion where it is, and starts no other until Resume</source>
        <translation>Detiene cada conversión en curso donde está y no inicia ninguna otra hasta pulsar Reanudar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Converting </source>
        <translation>Convirtiendo </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file %1 of %2</source>
        <translation>archivo %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%1 terminados de %2, %3 en curso</translation>
    </message>
</context>
<context>
    <name>SavedJobList</name>
    <message>
        <location filename="../convert/jobs/savedjoblist.cpp" line="+148"/>
        <source>it is larger than %1 MiB</source>
        <translation>supera los %1 MiB</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+12"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>it is damaged</source>
        <translation>está dañada</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>it was written in another format (%1, not %2) by Ambrell %3</source>
        <translation>se escribió en otro formato (%1, no %2) con Ambrell %3</translation>
    </message>
</context>
<context>
    <name>SettingsMove</name>
    <message>
        <location filename="../online/settingsmove.cpp" line="+21"/>
        <source>Could not move the settings from %1 to %2: %3. The earlier file is left as it is; this run starts from the default settings.</source>
        <translation>No se pudo mover la configuración de %1 a %2: %3. El archivo anterior queda como está; esta ejecución parte de la configuración predeterminada.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Using the settings in %1; the earlier file %2 is left as it is and can be removed.</source>
        <translation>Se usa la configuración de %1; el archivo anterior %2 queda como está y puede eliminarse.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>supera los %1 MiB</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The settings now live in %1; the earlier file %2 could not be removed and is no longer read.</source>
        <translation>La configuración está ahora en %1; el archivo anterior %2 no se pudo eliminar y ya no se lee.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../online/settingsstore.cpp" line="+15"/>
        <source>The settings file %1 is not a regular file: the default settings are used, and changes are not kept.</source>
        <translation>El archivo de configuración %1 no es un archivo normal: se usa la configuración predeterminada y los cambios no se guardan.</translation>
    </message>
</context>
<context>
    <name>StreamCopy</name>
    <message>
        <location filename="../convert/command/streamcopy.cpp" line="+27"/>
        <source>a filter applies</source>
        <translation>se aplica un filtro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a subtitle is burned in</source>
        <translation>se incrusta un subtítulo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the encoder did not name the container&apos;s codec</source>
        <translation>el codificador no nombró el códec del contenedor</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+31"/>
        <source>%1, not %2</source>
        <translation>%1, no %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>%1 is not 8-bit 4:2:0</source>
        <translation>%1 no es 8 bits 4:2:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H.264 profile %1</source>
        <translation>perfil H.264 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not 4:2:0</source>
        <translation>%1 no es 4:2:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 container keeps no time for every frame</source>
        <translation>el contenedor %1 no guarda un tiempo para cada fotograma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the range does not start on a key frame</source>
        <translation>el intervalo no empieza en un fotograma clave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot keep the picture&apos;s rotation</source>
        <translation>%1 no puede guardar la rotación de la imagen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>copied (%1)</source>
        <translation>copiado (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>encoded: %1</source>
        <translation>codificado: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the input could not be read</source>
        <translation>no se pudo leer la entrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the encoder did not name the container&apos;s codecs</source>
        <translation>el codificador no nombró los códecs del contenedor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a quality is chosen</source>
        <translation>se eligió una calidad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>none to copy</source>
        <translation>ninguno que copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams: %1</source>
        <translation>Flujos: %1</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <location filename="../convert/command/streamplan.cpp" line="+74"/>
        <source>%1 holds no sound</source>
        <translation>%1 no contiene sonido</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the audio rule keeps the default track</source>
        <translation>la regla de audio conserva la pista predeterminada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the audio rule keeps %1</source>
        <translation>la regla de audio conserva %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no track in %1, the default one kept</source>
        <translation>ninguna pista en %1, se conserva la predeterminada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 holds one</source>
        <translation>%1 contiene una</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 of %2 sound tracks kept: %3</source>
        <translation>%1 de %2 pistas de audio conservadas: %3</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>subtitles left out (%1): %2 has no picture to burn them into</source>
        <translation>subtítulos omitidos (%1): %2 no tiene imagen en la que incrustarlos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>other subtitles left out (%1): one is burned into the picture</source>
        <translation>otros subtítulos omitidos (%1): uno se incrusta en la imagen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 of %2 subtitles kept: the subtitle rule keeps %3</source>
        <translation>%1 de %2 subtítulos conservados: la regla de subtítulos conserva %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>subtitles left out (%1): %2 cannot hold them</source>
        <translation>subtítulos omitidos (%1): %2 no puede contenerlos</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the cover picture left out</source>
        <translation>imagen de portada omitida</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 video streams kept: the first</source>
        <translation>%1 de %2 flujos de vídeo conservados: el primero</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>attachments left out (%1): %2 cannot hold them</source>
        <translation>adjuntos omitidos (%1): %2 no puede contenerlos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>data streams left out (%1): no profile takes them as they are</source>
        <translation>flujos de datos omitidos (%1): ningún perfil los admite tal cual</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>chapters left out: %1 cannot hold them</source>
        <translation>capítulos omitidos: %1 no puede contenerlos</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>subtitles left out: %1 holds sound only</source>
        <translation>subtítulos omitidos: %1 solo contiene sonido</translation>
    </message>
</context>
<context>
    <name>TargetSize</name>
    <message>
        <location filename="../convert/command/targetsize.cpp" line="+66"/>
        <source>A target size needs the input&apos;s length, which could not be read.</source>
        <translation>Un tamaño objetivo requiere la duración de la entrada, que no se pudo leer.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is too small for %2 s: it leaves %3 kbit/s.</source>
        <translation>%1 es demasiado pequeño para %2 s: deja %3 kbit/s.</translation>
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
        <translation>Subtítulos: %1</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <location filename="../ui/updatenotice.cpp" line="+95"/>
        <source>UPDATE AVAILABLE</source>
        <translation>ACTUALIZACIÓN DISPONIBLE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click to download </source>
        <translation>Haga clic para descargar </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download the new version</source>
        <translation>Descargar la nueva versión</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UpdateWatch</name>
    <message>
        <location filename="../ui/updatewatch.cpp" line="+72"/>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to download </source>
        <translation>Haga clic para descargar </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>WatchedFolders</name>
    <message>
        <location filename="../convert/intake/watchedfolders.cpp" line="+116"/>
        <source>no longer watching %1: it was deleted or moved away</source>
        <translation>ya no se vigila %1: se eliminó o se movió</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changes came faster than they could be read; reading the watched folders again</source>
        <translation>los cambios llegaron más rápido de lo que se podían leer; se vuelven a leer las carpetas vigiladas</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>cannot watch %1: %2</source>
        <translation>no se puede vigilar %1: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not following %1: it leads out of the watched folder %2</source>
        <translation>no se sigue %1: lleva fuera de la carpeta vigilada %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the outputs would go into the watched folder %1 and be converted again; choose another --dest</source>
        <translation>las salidas irían a la carpeta vigilada %1 y se convertirían de nuevo; elija otro --dest</translation>
    </message>
</context>
<context>
    <name>WhenFinished</name>
    <message>
        <location filename="../ui/whenfinished.cpp" line="+60"/>
        <source>Quitting in %1 s</source>
        <translation>Saliendo en %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspending in %1 s</source>
        <translation>Suspendiendo en %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Powering off in %1 s</source>
        <translation>Apagando en %1 s</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The computer could not be powered off.</source>
        <translation>No se pudo apagar el equipo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The computer could not be suspended.</source>
        <translation>No se pudo suspender el equipo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>systemd-logind did not answer.</source>
        <translation>systemd-logind no respondió.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The system service that does this (systemd-logind) is not running here.</source>
        <translation>El servicio del sistema que hace esto (systemd-logind) no se está ejecutando aquí.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This session is not allowed to do that.</source>
        <translation>Esta sesión no tiene permiso para hacerlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system did not answer in time.</source>
        <translation>El sistema no respondió a tiempo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system refused.</source>
        <translation>El sistema lo rechazó.</translation>
    </message>
</context>
</TS>
