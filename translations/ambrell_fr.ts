<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/aboutdialog.cpp" line="+68"/>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Hidden picture</source>
        <translation>Image cachée</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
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
        <translation>Infos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Acknowledgements...</source>
        <translation>Remerciements…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to uninstall...</source>
        <translation>Comment désinstaller…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>License...</source>
        <translation>Licence…</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File not found!</source>
        <translation>Fichier introuvable&#xa0;!</translation>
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
        <translation>1 image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fade In %1</source>
        <translation>Fondu d&apos;ouverture %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fade Out %1</source>
        <translation>Fondu de fermeture %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>fit without padding</source>
        <translation>ajuster sans remplissage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fit</source>
        <translation>ajuster</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Filters: %1</source>
        <translation>Filtres&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../convert/run/batchrun.cpp" line="+209"/>
        <source>The output exists already: %1
</source>
        <translation>La sortie existe déjà&#xa0;: %1
</translation>
    </message>
    <message>
        <location filename="../convert/run/entryrun.cpp" line="+166"/>
        <source>The chunks encoded apart cannot be joined into this output.
</source>
        <translation>Les morceaux encodés séparément ne peuvent pas être assemblés dans cette sortie.
</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Note: %1
</source>
        <translation>Remarque&#xa0;: %1
</translation>
    </message>
    <message>
        <location filename="../convert/run/targetattempts.cpp" line="+37"/>
        <source>%1 takes no target size.</source>
        <translation>%1 n&apos;accepte pas de taille cible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A target size needs one output file; %1 writes segments.</source>
        <translation>Une taille cible demande un seul fichier de sortie&#xa0;; %1 écrit des segments.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No temporary folder for the passes&apos; log: %1</source>
        <translation>Aucun dossier temporaire pour le journal des passes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The output is %1 bytes, %2% of the target: encoding again at %3 kbit/s.
</source>
        <translation>La sortie fait %1 octets, %2&#xa0;% de la cible&#xa0;: nouvel encodage à %3 kbit/s.
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The encode at the higher rate failed: the first output stays.
</source>
        <translation>L&apos;encodage au débit plus élevé a échoué&#xa0;: la première sortie est conservée.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output is %1 bytes, over the target size: the first output stays.
</source>
        <translation>La sortie fait %1 octets, au-delà de la taille cible&#xa0;: la première sortie est conservée.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, smaller than the first: the first output stays.
</source>
        <translation>La sortie fait %1 octets, moins que la première&#xa0;: la première sortie est conservée.
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The encoder&apos;s best quality is smaller than the target: the output is as good as it gets.</source>
        <translation>La meilleure qualité de l&apos;encodeur est plus petite que la cible&#xa0;: la sortie ne peut pas être meilleure.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output stays under 90% of the target.</source>
        <translation>La sortie reste sous 90&#xa0;% de la cible.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Size: %1 bytes, %2% of the target.
</source>
        <translation>Taille&#xa0;: %1 octets, %2% de la cible.
</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>The output is %1 bytes, over the target size of %2 bytes.
</source>
        <translation>La sortie fait %1 octets, au-delà de la taille cible de %2 octets.
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output is %1 bytes, over the target size of %2 bytes: encoding again at %3 kbit/s.
</source>
        <translation>La sortie fait %1 octets, au-delà de la taille cible de %2 octets&#xa0;: nouvel encodage à %3 kbit/s.
</translation>
    </message>
    <message>
        <location filename="../convert/run/entrycheck.cpp" line="+105"/>
        <source>The encoder stopped responding.
</source>
        <translation>L&apos;encodeur ne répond plus.
</translation>
    </message>
    <message numerus="yes">
        <location filename="../convert/run/chunkedencode.cpp" line="+119"/>
        <source>Split into %n chunks.
</source>
        <translation>
            <numerusform>Découpé en %n morceau.
</numerusform>
            <numerusform>Découpé en %n morceaux.
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kept from an earlier run:%1
</source>
        <translation>Conservé d&apos;une exécution précédente&#xa0;:%1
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
        <translation>morceau %1</translation>
    </message>
    <message>
        <location filename="../convert/run/chunkedencode.cpp" line="+2"/>
        <source>join</source>
        <translation>assemblage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chunk %1 of %2</source>
        <translation>morceau %1 sur %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Encoding %1: %2
</source>
        <translation>Encodage (%1)&#xa0;: %2
</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The kept %1 is damaged: encoded again.
</source>
        <translation>Élément conservé endommagé (%1)&#xa0;: encodé à nouveau.
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The %1 failed:
</source>
        <translation>Échec (%1)&#xa0;:
</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Joining: %1
</source>
        <translation>Assemblage&#xa0;: %1
</translation>
    </message>
    <message>
        <location filename="../convert/plan/partrun.cpp" line="+73"/>
        <source>The input cannot be read.</source>
        <translation>L&apos;entrée ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The input can no longer be encoded in chunks.</source>
        <translation>L&apos;entrée ne peut plus être encodée en morceaux.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The part cannot be read through: %1</source>
        <translation>La partie ne peut pas être lue entièrement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BoundedLog</name>
    <message>
        <location filename="../convert/encoder/boundedlog.cpp" line="+48"/>
        <source>[earlier output left out: %1]
</source>
        <translation>[sortie précédente omise&#xa0;: %1]
</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The output </source>
        <extracomment>How the run&apos;s own sentences about an output begin; each translated sentence must begin with the translation given here.</extracomment>
        <translation>La sortie </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk is full</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder stopped responding</source>
        <translation>L&apos;encodeur ne répond plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The checker </source>
        <translation>Le vérificateur </translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/cliarguments.cpp" line="+56"/>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>bad value for %1: %2</source>
        <translation>valeur incorrecte pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>no folders to watch given</source>
        <translation>aucun dossier à surveiller indiqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no files given</source>
        <translation>aucun fichier indiqué</translation>
    </message>
    <message>
        <location filename="../cli/cliinputs.cpp" line="+32"/>
        <source>cannot resolve the current folder: %1</source>
        <translation>impossible de déterminer le dossier courant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no video files in %1</source>
        <translation>aucun fichier vidéo dans %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--watch: not a folder: %1</source>
        <translation>--watch&#xa0;: pas un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the destination is not valid UTF-8: %1</source>
        <translation>la destination n&apos;est pas en UTF-8 valide&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--overlay: no such file: %1</source>
        <translation>--overlay&#xa0;: fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cli/progressline.cpp" line="+13"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%1 terminés sur %2, %3 en cours</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ETA %1</source>
        <translation>Temps restant %1</translation>
    </message>
    <message>
        <location filename="../cli/reportlines.cpp" line="+41"/>
        <source>write error: %1</source>
        <translation>erreur d&apos;écriture&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cli/terminalprogress.cpp" line="+74"/>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Paused (press p to go on)</source>
        <translation>En pause (appuyez sur p pour continuer)</translation>
    </message>
    <message>
        <location filename="../cli/watchloop.cpp" line="+21"/>
        <source>cannot create the destination %1: %2</source>
        <translation>impossible de créer la destination %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>watching %1 (%2) for video files, converting to %3, until SIGINT or SIGTERM</source>
        <translation>surveillance de %1 (%2) pour des fichiers vidéo, conversion vers %3, jusqu&apos;à SIGINT ou SIGTERM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 folder</source>
        <translation>1 dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 folders</source>
        <translation>%1 dossiers</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cannot watch the folders: %1</source>
        <translation>impossible de surveiller les dossiers&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none could be watched</source>
        <translation>aucun n&apos;a pu être surveillé</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+23"/>
        <source>scale to W by H; with fit, fit inside W by H keeping the shape (as the input is shown) and pad to W by H with black, centred; with fit-nopad, fit inside W by H at an even size of its own</source>
        <translation>mettre à l&apos;échelle W × H&#xa0;; avec fit, ajuster dans W × H en gardant la forme (telle que l&apos;entrée est affichée) et compléter en noir jusqu&apos;à W × H, centré&#xa0;; avec fit-nopad, ajuster dans W × H à une taille paire qui lui est propre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keep W by H from left L, top T</source>
        <translation>garder W × H à partir de la gauche L et du haut T</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pad to W by H, picture at AW, AH</source>
        <translation>compléter jusqu&apos;à W × H, image à AW, AH</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>lay IMAGE over the video at L:T (default %2:%3)</source>
        <translation>superposer IMAGE à la vidéo en L:T (par défaut %2:%3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>draw TEXT</source>
        <translation>dessiner TEXT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>where the text goes (default %1:%2)</source>
        <translation>où va le texte (par défaut %1:%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s size (default %1)</source>
        <translation>la taille du texte (par défaut %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the text&apos;s colour (default %1)</source>
        <translation>la couleur du texte (par défaut %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fade in from frame F over L frames; or in seconds, written with an s: Es over the first E s, Ss:Es from S s to E s (default colour %3)</source>
        <translation>fondu d&apos;ouverture à partir de l&apos;image F sur L images&#xa0;; ou en secondes, écrites avec un s&#xa0;: Es sur les E premières s, Ss:Es de S s à E s (couleur par défaut %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>fade out from frame F over L frames; or in seconds, counted back from each file&apos;s end: As over the last A s, As:Bs from A s to B s before the end, the last B s staying COLOR (default colour %3)</source>
        <translation>fondu de fermeture à partir de l&apos;image F sur L images&#xa0;; ou en secondes, comptées depuis la fin de chaque fichier&#xa0;: As sur les A dernières s, As:Bs de A s à B s avant la fin, les B dernières s restant en COLOR (couleur par défaut %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>balance red, green and blue</source>
        <translation>équilibrer le rouge, le vert et le bleu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>turn a quarter clockwise or counter-clockwise, a half, or flip horizontally or vertically</source>
        <translation>tourner d&apos;un quart dans le sens horaire ou antihoraire, d&apos;un demi-tour, ou retourner horizontalement ou verticalement</translation>
    </message>
    <message>
        <location filename="../convert/run/runoptions.cpp" line="+123"/>
        <source>openh264 gives H.264 where the container takes it,
mpeg4 the profile&apos;s own encoder (default %1)</source>
        <translation>openh264 produit du H.264 là où le conteneur l&apos;accepte, mpeg4 l&apos;encodeur propre au profil (par défaut %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert N files at once; 0: one per processor
(default %1)</source>
        <translation>convertir N fichiers à la fois&#xa0;; 0&#xa0;: un par processeur (par défaut %1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>how each output is checked before it is OK: quick
reads the encoder&apos;s log (no write error, and the
output lasts as long as the input); full also opens
the output with ffprobe and decodes it whole; none
trusts the encoder&apos;s exit status (default %1)</source>
        <translation>comment chaque sortie est vérifiée avant d&apos;être OK&#xa0;: quick lit le journal de l&apos;encodeur (aucune erreur d&apos;écriture, et la sortie dure aussi longtemps que l&apos;entrée)&#xa0;; full ouvre aussi la sortie avec ffprobe et la décode entièrement&#xa0;; none se fie au code de sortie de l&apos;encodeur (par défaut %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>copy a stream as it is when the profile would make
the same codec of it and no filter applies (H.264
only in 8-bit 4:2:0, profiles Baseline, Main or
High; H.265 and AV1 in 4:2:0, 8 or 10 bits); the
others are encoded (default: off)</source>
        <translation>copier un flux tel quel quand le profil en ferait le
même codec et qu&apos;aucun filtre ne s&apos;applique (H.264
seulement en 8 bits 4:2:0, profils Baseline, Main ou
High&#xa0;; H.265 et AV1 en 4:2:0, 8 ou 10 bits)&#xa0;; les
autres sont encodés (par défaut&#xa0;: désactivé)</translation>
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
        <translation>encoder l&apos;image d&apos;un long fichier en morceaux coupés
aux images clés, d&apos;au moins 30 s chacun, sur les
emplacements de --jobs, et son audio une seule fois,
puis les assembler&#xa0;: auto fait autant de morceaux que
d&apos;emplacements, N en fait N&#xa0;; les morceaux terminés
sont gardés à côté de la sortie jusqu&apos;à ce qu&apos;elle soit
finie, si bien qu&apos;une nouvelle exécution après un
plantage n&apos;encode que ceux qui manquent (par défaut %1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>which sound tracks each output keeps: all (each
with its language, title and flags), the default
one, or those in the languages named, in that
order (fra,eng; the default one when none is).
WAV, MP3 and FLV hold one: the default or the
first wanted (default %1)</source>
        <translation>les pistes audio que garde chaque sortie&#xa0;: all (chacune
avec sa langue, son titre et ses indicateurs), celle
par défaut, ou celles dans les langues nommées, dans
cet ordre (fra,eng&#xa0;; celle par défaut si aucune ne
correspond). WAV, MP3 et FLV n&apos;en contiennent qu&apos;une&#xa0;:
celle par défaut ou la première voulue (par défaut %1)</translation>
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
        <translation>les sous-titres que garde chaque sortie, avec un
fichier à côté de l&apos;entrée (clip.srt, clip.en.srt,
.ass, .vtt) en plus&#xa0;: all, none, ceux dans les langues
nommées, ou en incruster un (celui de LANG, sinon celui
par défaut) dans l&apos;image après les filtres. Le texte
prend la forme du conteneur (mov_text en MP4/MOV,
WebVTT en WEBM)&#xa0;; ce qu&apos;un conteneur ne peut pas
contenir est omis et nommé sur la sortie d&apos;erreur
standard (par défaut %1)</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>put the files found in a FOLDER at the same place
below DIR/&lt;that folder&apos;s name&gt;, creating folders
as needed; other files go to DIR itself</source>
        <translation>placer les fichiers trouvés dans un FOLDER au même endroit sous DIR/&lt;nom de ce dossier&gt;, en créant les dossiers nécessaires&#xa0;; les autres fichiers vont dans DIR même</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>when the output&apos;s name is taken: number writes
&quot;name (2).ext&quot;; skip leaves a file whose output is
there (not empty) unconverted, its line says
Exists; replace puts the new output over the old
one once it is complete, never over the input
(default %1)</source>
        <translation>quand le nom de la sortie est pris&#xa0;: number écrit «&#xa0;nom (2).ext&#xa0;»&#xa0;; skip laisse non converti un fichier dont la sortie existe (non vide), sa ligne indique Exists&#xa0;; replace met la nouvelle sortie à la place de l&apos;ancienne une fois terminée, jamais à la place de l&apos;entrée (par défaut %1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the video encoder&apos;s own rate control and an audio
bit rate to match: high keeps the most detail, small
makes the smallest files; default, the default,
leaves the encoder&apos;s own settings. WAV, MP3 and GIF
are made the same at every level</source>
        <translation>le contrôle de débit propre à l&apos;encodeur vidéo et un débit audio assorti&#xa0;: high garde le plus de détails, small produit les plus petits fichiers&#xa0;; default, la valeur par défaut, laisse les réglages de l&apos;encodeur. WAV, MP3 et GIF sont produits de la même façon à chaque niveau</translation>
    </message>
    <message>
        <location filename="../cli/clioptions.cpp" line="+26"/>
        <source>the output format, in any letter case (default %1):
%2
(mp4-hevc: MP4 with H.265; mkv-av1, webm-av1: AV1)</source>
        <translation>le format de sortie, en majuscules ou minuscules
(par défaut %1)&#xa0;:
%2
(mp4-hevc&#xa0;: MP4 avec H.265&#xa0;; mkv-av1, webm-av1&#xa0;: AV1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>destination folder, created when missing (default:
the current folder)</source>
        <translation>dossier de destination, créé s&apos;il manque (par défaut&#xa0;: le dossier courant)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>take the profile, the quality, the filters, the name
pattern, the track rules and the settings that shape
the outputs from a built-in preset (%1),
one saved in the window, or a preset file; the
options after it change what it set</source>
        <translation>prendre le profil, la qualité, les filtres, le modèle
de nom, les règles de pistes et les réglages qui
déterminent les sorties d&apos;un préréglage intégré (%1),
d&apos;un préréglage enregistré dans la fenêtre ou d&apos;un
fichier de préréglage&#xa0;; les options qui suivent
modifient ce qu&apos;il a défini</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>name each output by PATTERN, the profile&apos;s extension
added (default {name}); the placeholders:
%1</source>
        <translation>nommer chaque sortie selon PATTERN, l&apos;extension du
profil ajoutée (par défaut {name})&#xa0;; les espaces
réservés&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make each output at most SIZE, and close to it: a
bit rate from the length (of the range) in two
passes where the encoder takes them, encoded once
more when over; SIZE as 25MB, 700KB or 8MiB (MB:
10^6 bytes, MiB: 2^20); sets --quality target-size</source>
        <translation>faire chaque sortie d&apos;au plus SIZE, et proche de cette
taille&#xa0;: un débit calculé d&apos;après la durée (de la
plage) en deux passes quand l&apos;encodeur les accepte,
encodé une fois de plus en cas de dépassement&#xa0;; SIZE
comme 25MB, 700KB ou 8MiB (MB&#xa0;: 10^6 octets, MiB&#xa0;:
2^20)&#xa0;; définit --quality target-size</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>convert each file from time T on (frame-accurate);
T in seconds (90, 12.5) or [HH:]MM:SS[.frac]</source>
        <translation>convertir chaque fichier à partir du temps T (à l&apos;image
près)&#xa0;; T en secondes (90, 12.5) ou [HH:]MM:SS[.frac]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>convert each file up to time T</source>
        <translation>convertir chaque fichier jusqu&apos;au temps T</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>convert T of each file, from --start or the start</source>
        <translation>convertir une durée T de chaque fichier, à partir de
--start ou du début</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>keep running: convert the video files under each
FOLDER, then each new one there or in a new
subfolder once it is complete (closed, and unchanged
for %1 s), each once, until SIGINT or SIGTERM; an
output that exists is skipped unless --existing
says otherwise</source>
        <translation>continuer&#xa0;: convertir les fichiers vidéo sous chaque FOLDER, puis chaque nouveau fichier qui y arrive ou dans un nouveau sous-dossier une fois complet (fermé et inchangé depuis %1 s), une seule fois chacun, jusqu&apos;à SIGINT ou SIGTERM&#xa0;; une sortie existante est ignorée sauf si --existing en décide autrement</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>print each encoder command instead of running it</source>
        <translation>afficher chaque commande de l&apos;encodeur au lieu de l&apos;exécuter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the encoder&apos;s output for each file that fails</source>
        <translation>afficher la sortie de l&apos;encodeur pour chaque fichier en échec</translation>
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
        <translation>au lieu de convertir, écrire l&apos;image au temps T de chaque fichier, à travers les filtres, en PNG dans la destination, nommée comme la sortie mais terminée par .png (clip.mp4 donne clip.png, ou clip (2).png si ce nom est pris)&#xa0;; T en secondes (90, 12.5) ou [HH:]MM:SS[.frac] (1:30, 00:01:30.5)&#xa0;; avec une plage, T compte depuis son début (--start 10 --preview 2&#xa0;: l’entrée à 12 s)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>instead of converting, write into DIR a plan of
numbered tasks, one per file, with these options,
for hosts that share DIR and the files to run with
--task (a Slurm job array, GNU Parallel)</source>
        <translation>au lieu de convertir, écrire dans DIR un plan de tâches
numérotées, une par fichier, avec ces options, pour que
des hôtes partageant DIR et les fichiers les exécutent
avec --task (un tableau de tâches Slurm, GNU Parallel)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>with --plan: the folder that the files, the
destination and the overlay lie below, which the
plan names them from (default: /)</source>
        <translation>avec --plan&#xa0;: le dossier sous lequel se trouvent les
fichiers, la destination et l&apos;incrustation, à partir
duquel le plan les nomme (par défaut&#xa0;: /)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>run task N of the plan in DIR: DIR N; a task that
is done is left alone, one another host holds is
refused, one whose host died is run again</source>
        <translation>exécuter la tâche N du plan dans DIR&#xa0;: DIR N&#xa0;; une
tâche terminée est laissée telle quelle, une tâche
qu&apos;un autre hôte détient est refusée, une tâche dont
l&apos;hôte est tombé est exécutée à nouveau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>print how many tasks of the plan in DIR are done,
failed, running and not started, each failed one
with the end of its log, and the failed numbers as
a Slurm array (1,4-6) to run again</source>
        <translation>afficher combien de tâches du plan dans DIR sont
terminées, en échec, en cours et non commencées, chaque
tâche en échec avec la fin de son journal, et les
numéros en échec sous forme de tableau Slurm (1,4-6) à
relancer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>print the report of the plan in DIR, one line per
file as a batch does; exit 0 only when all are OK</source>
        <translation>afficher le rapport du plan dans DIR, une ligne par
fichier comme pour un lot&#xa0;; code de sortie 0 seulement
si tous sont OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>every later argument is a file</source>
        <translation>chaque argument suivant est un fichier</translation>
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
        <translation>usage&#xa0;: ambrell-cli [OPTION]... FILE|FOLDER...
        ambrell-cli --watch [OPTION]... FOLDER...
        ambrell-cli --plan DIR [--root DIR] [OPTION]... FILE|FOLDER...
        ambrell-cli --task DIR N | --status DIR | --finish DIR</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Try &apos;ambrell-cli --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;ambrell-cli --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Converts each FILE, and the video files under each FOLDER, with ffmpeg in the
order given, and prints a line per file:
the status (OK, Error, Stopped, Skipped or Exists), a tab, the input, a tab,
the output.</source>
        <translation>Convertit chaque FILE, et les fichiers vidéo sous chaque FOLDER, avec ffmpeg dans l&apos;ordre donné, et affiche une ligne par fichier&#xa0;: l&apos;état (OK, Error, Stopped, Skipped ou Exists), une tabulation, l&apos;entrée, une tabulation, la sortie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options (a value may also follow &apos;=&apos;, as in --profile=mkv):</source>
        <translation>Options (une valeur peut aussi suivre «&#xa0;=&#xa0;», comme dans --profile=mkv)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters (each off unless given):</source>
        <translation>Filtres (chacun désactivé sauf s&apos;il est indiqué)&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>COLOR is a name (white, DarkOrange), #RRGGBB, 0xRRGGBB, either with AA for
its opacity, or random; @ and an opacity from 0.0 to 1.0 (or 0x00 to 0xff)
may follow, as in red@0.5. Examples: --resize 640:360:fit,
--fade-in 0s:1.5s, --fade-out 2s:black (the last 2 s of each file, to black).</source>
        <translation>COLOR est un nom (white, DarkOrange), #RRGGBB, 0xRRGGBB, avec AA pour l&apos;opacité dans les deux cas, ou random&#xa0;; @ et une opacité de 0.0 à 1.0 (ou 0x00 à 0xff) peuvent suivre, comme dans red@0.5. Exemples&#xa0;: --resize 640:360:fit, --fade-in 0s:1.5s, --fade-out 2s:black (les 2 dernières s de chaque fichier, vers le noir).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --chunks, a file that was cut short by a crash keeps its finished chunks:
the same command run again encodes only those missing.</source>
        <translation>Avec --chunks, un fichier interrompu par un plantage garde ses morceaux
terminés&#xa0;: la même commande relancée n&apos;encode que ceux qui manquent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In a terminal, p or space pauses every encoder and goes on again; Ctrl-Z
pauses them and stops the program until it is continued (fg).</source>
        <translation>Dans un terminal, p ou la barre d&apos;espace met en pause tous les
encodeurs et les relance&#xa0;; Ctrl-Z les met en pause et arrête le
programme jusqu&apos;à ce qu&apos;il soit repris (fg).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run the same command again with --keep-tree --existing=skip to finish an
interrupted batch or to convert only what is new in a growing folder.</source>
        <translation>Relancez la même commande avec --keep-tree --existing=skip pour terminer un lot interrompu ou ne convertir que les nouveautés d&apos;un dossier qui grandit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A plan spreads a batch over hosts that share DIR and the files: --plan writes
it (task numbers 0 to N-1), each host runs tasks with --task, --status tells
what is done and what failed, --finish prints the report. --task exits 0
when its file is OK or Exists (now or before), 1 otherwise.</source>
        <translation>Un plan répartit un lot sur des hôtes qui partagent DIR et les fichiers&#xa0;: --plan
l&apos;écrit (tâches numérotées de 0 à N-1), chaque hôte exécute des tâches avec
--task, --status indique ce qui est terminé et ce qui a échoué, --finish affiche
le rapport. --task se termine avec 0 quand son fichier est OK ou Exists
(maintenant ou avant), avec 1 sinon.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit status: 0 when every file is OK or Exists; 1 when one is not or the run
was interrupted (Ctrl-C); 2 on a usage error. With --watch a signal is the
usual end: 0 when every file converted was OK or Exists, 1 when one was not or
an encoder had to be stopped.</source>
        <translation>Code de sortie&#xa0;: 0 quand chaque fichier est OK ou Exists&#xa0;; 1 quand l&apos;un ne l&apos;est pas ou que l&apos;exécution a été interrompue (Ctrl-C)&#xa0;; 2 en cas d&apos;erreur d&apos;utilisation. Avec --watch, un signal est la fin habituelle&#xa0;: 0 quand chaque fichier converti était OK ou Exists, 1 quand l&apos;un ne l&apos;était pas ou qu&apos;un encodeur a dû être arrêté.</translation>
    </message>
</context>
<context>
    <name>ClipRange</name>
    <message>
        <location filename="../convert/format/cliprange.cpp" line="+43"/>
        <source>The range ends at %1, before it starts (%2).</source>
        <translation>La plage se termine à %1, avant son début (%2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The range starts at %1, after the input&apos;s end (%2).</source>
        <translation>La plage commence à %1, après la fin de l&apos;entrée (%2).</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <location filename="../ui/colorfield.cpp" line="+46"/>
        <source>Choose a colour</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>ColorValue</name>
    <message>
        <location filename="../convert/filters/colorvalue.cpp" line="+209"/>
        <source>The alpha after &quot;@&quot; must be a number from 0.0 to 1.0 or 0x00 to 0xff.</source>
        <translation>L&apos;alpha après «&#xa0;@&#xa0;» doit être un nombre de 0.0 à 1.0 ou de 0x00 à 0xff.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No colour is given.</source>
        <translation>Aucune couleur n&apos;est indiquée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A colour by number has six or eight hex digits: #RRGGBB or #RRGGBBAA.</source>
        <translation>Une couleur en chiffres a six ou huit chiffres hexadécimaux&#xa0;: #RRGGBB ou #RRGGBBAA.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No colour is named &quot;%1&quot;.</source>
        <translation>Aucune couleur ne s&apos;appelle «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DestinationChooser</name>
    <message>
        <location filename="../ui/destinationchooser.cpp" line="+28"/>
        <location line="+1"/>
        <source>Change Destination Folder</source>
        <translation>Changer le dossier de destination</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select folder:</source>
        <translation>Sélectionner un dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Folder not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>Dossier introuvable&#xa0;!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Fichiers vidéo (%1);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>EncoderAvailability</name>
    <message>
        <location filename="../ui/encoderavailability.cpp" line="+18"/>
        <source>OpenH264 (not in this ffmpeg: libx264 is used)</source>
        <translation>OpenH264 (absent de ce ffmpeg&#xa0;: libx264 est utilisé)</translation>
    </message>
</context>
<context>
    <name>EncoderExit</name>
    <message>
        <location filename="../convert/encoder/encoderexit.cpp" line="+25"/>
        <source>The encoder could not be started: </source>
        <translation>L&apos;encodeur n&apos;a pas pu démarrer&#xa0;: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The encoder ended with exit status %1.</source>
        <translation>L&apos;encodeur s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The encoder was ended abnormally.</source>
        <translation>L&apos;encodeur s&apos;est terminé anormalement.</translation>
    </message>
</context>
<context>
    <name>EntryOutput</name>
    <message>
        <location filename="../convert/output/entryoutput.cpp" line="+10"/>
        <source>The destination folder &quot;%1&quot; cannot be created: %2.</source>
        <translation>Le dossier de destination «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The output is empty.
</source>
        <translation>La sortie est vide.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be put in place: </source>
        <translation>La sortie ne peut pas être mise en place&#xa0;: </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file name is not valid UTF-8: </source>
        <translation>Le nom de fichier n&apos;est pas en UTF-8 valide&#xa0;: </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output file &quot;%1&quot; cannot be written: %2.</source>
        <translation>La sortie «&#xa0;%1&#xa0;» ne peut pas être écrite&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output file &quot;%1&quot; cannot be created: %2.</source>
        <translation>La sortie «&#xa0;%1&#xa0;» ne peut pas être créée&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ErrorLogDialog</name>
    <message>
        <location filename="../ui/errorlogdialog.h" line="+15"/>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
</context>
<context>
    <name>ExistingOutput</name>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="+37"/>
        <source> It gets the next free name.</source>
        <translation> Elle reçoit le prochain nom libre.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The output &quot;%1&quot; would replace the input.</source>
        <translation>La sortie «&#xa0;%1&#xa0;» remplacerait l&apos;entrée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is an M3U8 playlist, so it is not replaced.</source>
        <translation>«&#xa0;%1&#xa0;» est une liste de lecture M3U8, elle n&apos;est donc pas remplacée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is not a regular file, so it is not replaced.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire, il n&apos;est donc pas remplacé.</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <location filename="../ui/feedbackdialog.cpp" line="+66"/>
        <source> feedback</source>
        <translation> – commentaires</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>I like it!</source>
        <translation>J&apos;aime&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Like</source>
        <translation>J&apos;aime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I dislike it!</source>
        <translation>Je n&apos;aime pas&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dislike</source>
        <translation>Je n&apos;aime pas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>We would really appreciate your feedback.</source>
        <translation>Votre avis nous intéresse vraiment.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What did you like or dislike?</source>
        <translation>Qu&apos;avez-vous aimé ou pas aimé&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Include my e-mail:</source>
        <translation>Joindre mon adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E-mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+2"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+49"/>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Invalid e-mail address!</source>
        <translation>Adresse e-mail non valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Votre avis a bien été reçu.<byte value="xd"/><byte value="xd"/>Merci&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Un problème est survenu. Votre avis n&apos;a pas pu être transmis.<byte value="xd"/><byte value="xd"/>Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>FilterChain</name>
    <message>
        <location filename="../convert/filters/filterchain.cpp" line="+166"/>
        <source>The fade-out counts back from the end of the file in seconds, but the length of this file is unknown.</source>
        <translation>Le fondu de fermeture compte en secondes depuis la fin du fichier, mais la durée de ce fichier est inconnue.</translation>
    </message>
</context>
<context>
    <name>FilterFields</name>
    <message>
        <location filename="../convert/filters/filterfields.cpp" line="+42"/>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unit</source>
        <translation>Unité</translation>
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
        <translation>Activer</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+11"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Keep aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit without padding</source>
        <translation>Ajuster sans bordures</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Left:</source>
        <translation>Gauche&#xa0;:</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+20"/>
        <location line="+9"/>
        <source>Top:</source>
        <translation>Haut&#xa0;:</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Image File:</source>
        <translation>Fichier image&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Font Size:</source>
        <translation>Taille de police&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text colour</source>
        <translation>La couleur du texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fade-in</source>
        <translation>Fondu d&apos;ouverture</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>First Frame:</source>
        <translation>Première image&#xa0;:</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+20"/>
        <source>Last Frame:</source>
        <translation>Dernière image&#xa0;:</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The fade-in colour</source>
        <translation>La couleur du fondu d&apos;ouverture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From (s):</source>
        <translation>De (s)&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Seconds from the start of each file</source>
        <translation>Secondes depuis le début de chaque fichier</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>To (s):</source>
        <translation>À (s)&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fade-out</source>
        <translation>Fondu de fermeture</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The fade-out colour</source>
        <translation>La couleur du fondu de fermeture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From end (s):</source>
        <translation>Depuis la fin (s)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade starts</source>
        <translation>Secondes avant la fin de chaque fichier&#xa0;: le fondu commence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To end (s):</source>
        <translation>Jusqu&apos;à la fin (s)&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Seconds before the end of each file: the fade is complete, and the rest stays the colour</source>
        <translation>Secondes avant la fin de chaque fichier&#xa0;: le fondu est complet, et le reste garde la couleur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Red:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Green:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>90 degrees clockwise</source>
        <translation>90 degrés dans le sens horaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90 degrees counterclockwise</source>
        <translation>90 degrés dans le sens antihoraire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>180 degrees</source>
        <translation>180 degrés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 &quot;%2&quot; cannot be used. %3</source>
        <translation>%1 «&#xa0;%2&#xa0;» ne peut pas être utilisé. %3</translation>
    </message>
</context>
<context>
    <name>FinishNotice</name>
    <message>
        <location filename="../ui/finishnotice.cpp" line="+9"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>When finished</source>
        <translation>Une fois terminé</translation>
    </message>
</context>
<context>
    <name>FolderScanFeed</name>
    <message>
        <location filename="../ui/folderscanfeed.cpp" line="+78"/>
        <source>Scanning %1 – %2 video files found</source>
        <translation>Analyse de %1 – %2 fichiers vidéo trouvés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No new video files found</source>
        <translation>Aucun nouveau fichier vidéo trouvé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 file added</source>
        <translation>1 fichier ajouté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files added</source>
        <translation>%1 fichiers ajoutés</translation>
    </message>
</context>
<context>
    <name>FullCheck</name>
    <message>
        <location filename="../convert/checks/fullcheck.cpp" line="+158"/>
        <source>The output holds %1 of the %2 video streams planned.</source>
        <translation>La sortie contient %1 des %2 flux vidéo prévus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 sound tracks planned.</source>
        <translation>La sortie contient %1 des %2 pistes audio prévues.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The output holds %1 of the %2 subtitles planned.</source>
        <translation>La sortie contient %1 des %2 sous-titres prévus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds %1 of the %2 attachments planned.</source>
        <translation>La sortie contient %1 des %2 pièces jointes prévues.</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Sound track %1</source>
        <translation>La piste audio %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound track %1 (%2)</source>
        <translation>La piste audio %1 (%2)</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>%1 lasts %2 s of the input&apos;s %3 s.</source>
        <translation>%1 dure %2 s sur les %3 s de l&apos;entrée.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The output cannot be opened%1.</source>
        <translation>La sortie ne peut pas être ouverte%1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output holds no video stream.</source>
        <translation>La sortie ne contient aucun flux vidéo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output holds no audio stream.</source>
        <translation>La sortie ne contient aucun flux audio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The output does not state its duration.</source>
        <translation>La sortie n&apos;indique pas sa durée.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The output does not decode cleanly: %1</source>
        <translation>La sortie ne se décode pas proprement&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The output cannot be decoded.</source>
        <translation>La sortie ne peut pas être décodée.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The decoded picture lasts %1 s of the input&apos;s %2 s.</source>
        <translation>L&apos;image décodée dure %1 s sur les %2 s de l&apos;entrée.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 decodes to %2 s of the input&apos;s %3 s.</source>
        <translation>%1 se décode en %2 s sur les %3 s de l&apos;entrée.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>The checker %1 could not be started: %2</source>
        <translation>Le vérificateur %1 n&apos;a pas pu démarrer&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <location filename="../convert/checks/inputcheck.cpp" line="+21"/>
        <source>The input &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not converted.</source>
        <translation>L&apos;entrée «&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire (c&apos;est un dossier, un tube ou un périphérique), elle n&apos;est donc pas convertie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The overlay picture &quot;%1&quot; is not a regular file (it is a folder, a pipe or a device), so it is not used.</source>
        <translation>L&apos;image de superposition «&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire (c&apos;est un dossier, un tube ou un périphérique), elle n&apos;est donc pas utilisée.</translation>
    </message>
</context>
<context>
    <name>JobListCommands</name>
    <message>
        <location filename="../ui/jobcommands.cpp" line="+45"/>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+18"/>
        <source>File not found!<byte value="xd"/><byte value="xd"/></source>
        <translation>Fichier introuvable&#xa0;!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>La liste des tâches ne peut pas être conservée dans %1 (%2).</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Another Ambrell window keeps its job list in %1; this window&apos;s list is not kept.</source>
        <translation>Une autre fenêtre d&apos;Ambrell conserve sa liste des tâches dans %1&#xa0;; la liste de cette fenêtre n&apos;est pas conservée.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The saved job list %1 was ignored: %2.</source>
        <translation>La liste des tâches enregistrée %1 a été ignorée&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>JobListModel</name>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="+91"/>
        <source>In the added folder: %1</source>
        <translation>Dans le dossier ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Video File</source>
        <translation>Fichier vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
</context>
<context>
    <name>JobListStore</name>
    <message>
        <location filename="../convert/jobs/jobliststore.cpp" line="+27"/>
        <source>the list is larger than %1 MiB</source>
        <translation>la liste dépasse %1 Mio</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>The job list cannot be kept in %1 (%2); it will not come back if Ambrell ends without closing.</source>
        <translation>La liste des tâches ne peut pas être conservée dans %1 (%2)&#xa0;; elle ne reviendra pas si Ambrell se termine sans être fermé.</translation>
    </message>
</context>
<context>
    <name>JobStatus</name>
    <message>
        <location filename="../convert/jobs/jobstate.cpp" line="+21"/>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exists</source>
        <translation>Existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <location filename="../convert/jobs/joblistmodel.cpp" line="-32"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <location filename="../convert/checks/outputcheck.cpp" line="+7"/>
        <source>&amp;Quick</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Full</source>
        <translation>&amp;Complète</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../convert/run/runoptions.cpp" line="-136"/>
        <source>&amp;Off</source>
        <translation>&amp;Désactivée</translation>
    </message>
    <message>
        <location filename="../convert/output/existingoutput.cpp" line="-64"/>
        <source>Add a &amp;Number</source>
        <translation>Ajouter un &amp;numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <location filename="../convert/run/finishaction.cpp" line="+7"/>
        <source>&amp;Do Nothing</source>
        <translation>&amp;Ne rien faire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit Ambrell</source>
        <translation>&amp;Quitter Ambrell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Suspend</source>
        <translation>&amp;Mettre en veille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Power Off</source>
        <translation>É&amp;teindre</translation>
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
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;All Tracks</source>
        <translation>&amp;Toutes les pistes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default Track Only</source>
        <translation>Piste par &amp;défaut uniquement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Burn into the Picture</source>
        <translation>&amp;Incruster dans l&apos;image</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Encoder</source>
        <translation>&amp;Encodeur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simultaneous &amp;Conversions</source>
        <translation>Conversions &amp;simultanées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Check &amp;Outputs</source>
        <translation>&amp;Vérifier les sorties</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show E&amp;rrors</source>
        <translation>Afficher les e&amp;rreurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cop&amp;y Streams When Possible</source>
        <translation>Cop&amp;ier les flux si possible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams that already have the profile&apos;s codec are copied, not encoded</source>
        <translation>Les flux qui ont déjà le codec du profil sont copiés, pas encodés</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Keep Folder Structure</source>
        <translation>Conserver l&apos;&amp;arborescence</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>When the Output E&amp;xists</source>
        <translation>Si la sortie e&amp;xiste</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>W&amp;hen Finished</source>
        <translation>&amp;Une fois terminé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Split &amp;Long Files</source>
        <translation>Découper les fichiers &amp;longs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A long file&apos;s picture is encoded in chunks at once, then joined</source>
        <translation>L&apos;image d&apos;un long fichier est encodée en plusieurs morceaux à la fois, puis assemblée</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Audio Tracks</source>
        <translation>Pistes au&amp;dio</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+28"/>
        <source>&amp;Languages...</source>
        <translation>&amp;Langues…</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Sound tracks in these languages, in order (fra,eng):</source>
        <translation>Pistes audio dans ces langues, dans cet ordre (fra,eng)&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;ubtitles</source>
        <translation>Sous-&amp;titres</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Subtitles in these languages (eng,fra), or burn:LANG to burn one:</source>
        <translation>Sous-titres dans ces langues (eng,fra), ou burn:LANG pour en incruster un&#xa0;:</translation>
    </message>
    <message>
        <location filename="../ui/mainactions.cpp" line="+60"/>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Files to the list</source>
        <translation>Ajouter des fichiers à la liste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Aboutbox</source>
        <translation>Afficher la boîte À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add Files...</source>
        <translation>&amp;Ajouter des fichiers…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Fo&amp;lder...</source>
        <translation>Ajouter un &amp;dossier…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open &amp;Destination Folder</source>
        <translation>&amp;Ouvrir le dossier de destination</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preview…</source>
        <translation>A&amp;perçu…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Output &amp;Names…</source>
        <translation>&amp;Noms des sorties…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Online &amp;Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Update Notifications</source>
        <translation>Notifications de mise à &amp;jour</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send &amp;Feedback...</source>
        <translation>Envoyer des &amp;commentaires…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open O&amp;utput</source>
        <translation>Ouvrir la &amp;sortie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in &amp;File Manager</source>
        <translation>Afficher dans le &amp;gestionnaire de fichiers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Output in File Ma&amp;nager</source>
        <translation>Afficher la sortie dans le gestionnaire de &amp;fichiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Lo&amp;g…</source>
        <translation>Afficher le &amp;journal…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add F&amp;iles…</source>
        <translation>&amp;Ajouter des fichiers…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove from List</source>
        <translation>&amp;Retirer de la liste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/jobview.cpp" line="+13"/>
        <source>Video files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow.cpp" line="+169"/>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>A conversion is running. Stop it and quit?</source>
        <translation>Une conversion est en cours. L&apos;arrêter et quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <location filename="../ui/messagedialog.cpp" line="+88"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <location filename="../convert/output/namepattern.cpp" line="+56"/>
        <source>The name pattern has a &quot;{&quot; that is not closed.</source>
        <translation>Le modèle de nom contient une «&#xa0;{&#xa0;» qui n&apos;est pas fermée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The name pattern has an unknown placeholder {%1}; known are %2.</source>
        <translation>Le modèle de nom contient un espace réservé inconnu {%1}&#xa0;; les espaces réservés connus sont %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The name pattern makes a file name: it cannot hold &quot;/&quot;.</source>
        <translation>Le modèle de nom produit un nom de fichier&#xa0;: il ne peut pas contenir «&#xa0;/&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name pattern is empty.</source>
        <translation>Le modèle de nom est vide.</translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <location filename="../ui/noticebar.cpp" line="+8"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Notice</source>
        <translation>Notification</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close the notice</source>
        <translation>Fermer la notification</translation>
    </message>
</context>
<context>
    <name>OpenAddress</name>
    <message>
        <location filename="../ui/openaddress.cpp" line="+20"/>
        <source>No program was found to open this address. Copy it to open it yourself:

</source>
        <translation>Aucun programme n&apos;a été trouvé pour ouvrir cette adresse. Copiez-la pour l&apos;ouvrir vous-même&#xa0;:

</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <location filename="../ui/fieldcontrols.cpp" line="+185"/>
        <source>: Choose</source>
        <translation>&#xa0;: Choisir</translation>
    </message>
    <message>
        <location filename="../ui/optionspanel.cpp" line="+193"/>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>: Browse</source>
        <translation>&#xa0;: Parcourir</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Image Files (*.png *.jpg *.jpeg *.bmp *.gif);;All Files (*)</source>
        <translation>Fichiers image (*.png *.jpg *.jpeg *.bmp *.gif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../ui/optionssheets.cpp" line="+26"/>
        <source>Resize</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+15"/>
        <location line="+11"/>
        <source>Output Size:</source>
        <translation>Taille de sortie&#xa0;:</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start Position:</source>
        <translation>Position de départ&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Padding</source>
        <translation>Bordures</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add:</source>
        <translation>Ajouter&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Overlay Image</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image Position:</source>
        <translation>Position de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text Position:</source>
        <translation>Position du texte&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Fade Effect</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Color Balance</source>
        <translation>Couleurs</translation>
    </message>
</context>
<context>
    <name>OutputNamesDialog</name>
    <message>
        <location filename="../ui/outputnamesdialog.cpp" line="+19"/>
        <source>Output Names</source>
        <translation>Noms des sorties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name each output by this pattern (the profile&apos;s extension is added):</source>
        <translation>Nommer chaque sortie selon ce modèle (l&apos;extension du profil est ajoutée)&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name pattern</source>
        <translation>Modèle de nom</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Placeholders: %1. {date} is the input&apos;s creation date when it holds one, else the day it was last changed.</source>
        <translation>Espaces réservés&#xa0;: %1. {date} est la date de création de l&apos;entrée si elle en contient une, sinon le jour de sa dernière modification.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Select a file in the list to see its output&apos;s name here.</source>
        <translation>Sélectionnez un fichier dans la liste pour voir ici le nom de sa sortie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Selected file: %1</source>
        <translation>Fichier sélectionné&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>OutputPresets</name>
    <message>
        <location filename="../ui/outputpresets.cpp" line="+48"/>
        <source>Preset:</source>
        <translation>Préréglage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PartialOutput</name>
    <message>
        <location filename="../convert/output/partialoutput.cpp" line="+203"/>
        <source>No free name for the playlist&apos;s segments.</source>
        <translation>Aucun nom libre pour les segments de la liste de lecture.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Removed the unfinished output of a run that ended early: %1</source>
        <translation>Sortie inachevée d&apos;une exécution interrompue supprimée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <location filename="../convert/run/preset.cpp" line="+119"/>
        <source>Left out of the preset: %1.</source>
        <translation>Non repris dans le préréglage&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>This is not a preset file: it is %1.</source>
        <translation>Ce n&apos;est pas un fichier de préréglage&#xa0;: c&apos;est %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is not a preset file: it has no [Preset], [Output] or [Filters] section.</source>
        <translation>Ce n&apos;est pas un fichier de préréglage&#xa0;: il n&apos;a pas de section [Preset], [Output] ou [Filters].</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>line %1, which is no &quot;key=value&quot;</source>
        <translation>la ligne %1, qui n&apos;est pas de la forme «&#xa0;key=value&#xa0;»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 = &quot;%2&quot;, not one of its values</source>
        <translation>%1 = «&#xa0;%2&#xa0;», qui n&apos;est pas une de ses valeurs</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>it was written by a newer version (%1), whose additions this one does not know</source>
        <translation>il a été écrit par une version plus récente (%1), dont celle-ci ne connaît pas les ajouts</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the section [%1]</source>
        <translation>la section [%1]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the unknown key %1</source>
        <translation>la clé inconnue %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Imported</source>
        <translation>Importé</translation>
    </message>
</context>
<context>
    <name>PresetBox</name>
    <message>
        <location filename="../ui/presetbox.cpp" line="+24"/>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sets the profile, the quality, the filters and the output settings at once</source>
        <translation>Définit à la fois le profil, la qualité, les filtres et les réglages de sortie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preset menu</source>
        <translation>Menu des préréglages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save, rename, delete, import or export presets</source>
        <translation>Enregistrer, renommer, supprimer, importer ou exporter des préréglages</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Save As…</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (built in)</source>
        <translation>%1 (intégré)</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+6"/>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Name of the preset:</source>
        <translation>Nom du préréglage&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replace the preset &quot;%1&quot;?</source>
        <translation>Remplacer le préréglage «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rename Preset</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of the preset:</source>
        <translation>Nouveau nom du préréglage&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Supprimer le préréglage «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Preset</source>
        <translation>Importer un préréglage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Presets (*.ini)</source>
        <translation>Préréglages (*.ini)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Export Preset</source>
        <translation>Exporter le préréglage</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <location filename="../convert/run/presetstore.cpp" line="+50"/>
        <source>There is no preset file &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de fichier de préréglage «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is too large for a preset file.</source>
        <translation>«&#xa0;%1&#xa0;» est trop grand pour un fichier de préréglage.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>There is no preset &quot;%1&quot;; there are: %2.</source>
        <translation>Il n&apos;y a pas de préréglage «&#xa0;%1&#xa0;»&#xa0;; les préréglages existants sont&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+26"/>
        <source>A preset needs a name.</source>
        <translation>Un préréglage doit avoir un nom.</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+26"/>
        <source>&quot;%1&quot; is a built-in preset&apos;s name.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d&apos;un préréglage intégré.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>There is no folder for presets (no home folder).</source>
        <translation>Il n&apos;y a pas de dossier pour les préréglages (pas de dossier personnel).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The presets folder &quot;%1&quot; cannot be made: %2.</source>
        <translation>Le dossier des préréglages «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+26"/>
        <source>The preset cannot be written: %1.</source>
        <translation>Le préréglage ne peut pas être écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>A built-in preset cannot be renamed.</source>
        <translation>Un préréglage intégré ne peut pas être renommé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+22"/>
        <source>There is no preset &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de préréglage «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>There is a preset &quot;%1&quot; already.</source>
        <translation>Il existe déjà un préréglage «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A built-in preset cannot be deleted.</source>
        <translation>Un préréglage intégré ne peut pas être supprimé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preset cannot be deleted: %1.</source>
        <translation>Le préréglage ne peut pas être supprimé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (imported)</source>
        <translation> (importé)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <location filename="../convert/preview/previewrender.cpp" line="+88"/>
        <source>The encoder could not be started: %1</source>
        <translation>L&apos;encodeur n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The encoder made no picture.</source>
        <translation>L&apos;encodeur n&apos;a produit aucune image.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder failed.</source>
        <translation>L&apos;encodeur a échoué.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewrequest.cpp" line="+42"/>
        <source>%1 holds sound only: there is no picture.</source>
        <translation>%1 ne contient que du son&#xa0;: il n&apos;y a pas d&apos;image.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file holds no picture.</source>
        <translation>Le fichier ne contient aucune image.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file lasts only %1.</source>
        <translation>Le fichier ne dure que %1.</translation>
    </message>
    <message>
        <location filename="../convert/preview/previewbatch.cpp" line="+114"/>
        <source>The range lasts only %1.</source>
        <translation>La plage ne dure que %1.</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../ui/previewdialog.cpp" line="+49"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Preview picture</source>
        <translation>Image d&apos;aperçu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Set &amp;Start</source>
        <translation>Définir le &amp;début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range starts at this time</source>
        <translation>La plage des fichiers sélectionnés commence à ce temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set &amp;End</source>
        <translation>Définir la &amp;fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files&apos; range ends at this time</source>
        <translation>La plage des fichiers sélectionnés se termine à ce temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole File</source>
        <translation>Fichier &amp;entier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected files are converted whole</source>
        <translation>Les fichiers sélectionnés sont convertis en entier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Range: %1</source>
        <translation>Plage&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range: whole file</source>
        <translation>Plage&#xa0;: fichier entier</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Audio:</source>
        <translation>&amp;Audio&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ubtitles:</source>
        <translation>So&amp;us-titres&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Time:</source>
        <translation>&amp;Temps&#xa0;:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Reading the file…</source>
        <translation>Lecture du fichier…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select a file in the list to preview it.</source>
        <translation>Sélectionnez un fichier dans la liste pour en voir l&apos;aperçu.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>No temporary folder for the picture: %1</source>
        <translation>Aucun dossier temporaire pour l&apos;image&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Rendering…</source>
        <translation>Rendu…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The picture could not be read.</source>
        <translation>L&apos;image n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output size: %1×%2</source>
        <translation>Taille de sortie&#xa0;: %1×%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>QuickCheck</name>
    <message>
        <location filename="../convert/checks/quickcheck.cpp" line="+69"/>
        <source>The output lasts %1 s of the input&apos;s %2 s.</source>
        <translation>La sortie dure %1 s sur les %2 s de l&apos;entrée.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The disk is full: the encoder could not write the whole output.</source>
        <translation>Le disque est plein&#xa0;: l&apos;encodeur n&apos;a pas pu écrire toute la sortie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The output could not be written: %1.</source>
        <translation>La sortie n&apos;a pas pu être écrite&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>RestoreBar</name>
    <message>
        <location filename="../ui/restorebar.cpp" line="+9"/>
        <location line="+15"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Restore the job list</source>
        <translation>Restaurer la liste des tâches</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Ambrell did not close properly. </source>
        <translation>Ambrell ne s&apos;est pas fermé correctement. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 file had not been converted.</source>
        <translation>1 fichier n&apos;avait pas été converti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files had not been converted.</source>
        <translation>%1 fichiers n&apos;avaient pas été convertis.</translation>
    </message>
</context>
<context>
    <name>RunMonitor</name>
    <message>
        <location filename="../ui/runmonitor.cpp" line="+90"/>
        <source>ETA —</source>
        <translation>Temps restant —</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 converted, %2 failed</source>
        <translation>%1 convertis, %2 en échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 already there</source>
        <translation>, %1 déjà présents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, %1 stopped</source>
        <translation>, %1 arrêtés</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n with something left out (see its tooltip)</source>
        <translation>
            <numerusform>, %n avec des éléments omis (voir son info-bulle)</numerusform>
            <numerusform>, %n avec des éléments omis (voir leur info-bulle)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conversion stopped</source>
        <translation>Conversion arrêtée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conversion finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Failed</source>
        <translation>Afficher les échecs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ETA </source>
        <translation>Temps restant </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Log — </source>
        <translation>Journal — </translation>
    </message>
</context>
<context>
    <name>RunPanel</name>
    <message>
        <location filename="../convert/format/quality.cpp" line="+7"/>
        <source>Profile Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced</source>
        <translation>Équilibrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Small File</source>
        <translation>Petit fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target Size…</source>
        <translation>Taille cible…</translation>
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
        <translation>Profil&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Destination:</source>
        <translation>Destination&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected file&apos;s picture through the filters (F5)</source>
        <translation>L&apos;image du fichier sélectionné à travers les filtres (F5)</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>High keeps the most detail, Small File makes the smallest files; Profile Default leaves the encoder&apos;s own settings.</source>
        <translation>Haute garde le plus de détails, Petit fichier produit les plus petits fichiers&#xa0;; Par défaut laisse les réglages de l&apos;encodeur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files are made the same at every quality.</source>
        <translation>Les fichiers %1 sont produits de la même façon à chaque qualité.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Target Size</source>
        <translation>Taille cible</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Largest size of each output (25MB, 700KB, 8MiB):</source>
        <translation>Taille maximale de chaque sortie (25MB, 700KB, 8MiB)&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is no size. Write it as 25MB, 700KB or 8MiB.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une taille. Écrivez-la sous la forme 25MB, 700KB ou 8MiB.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Each output at most %1, two passes where the encoder takes them</source>
        <translation>Chaque sortie fait au plus %1, en deux passes quand l&apos;encodeur les accepte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target %1…</source>
        <translation>Cible %1…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Stop the conversion?</source>
        <translation>Arrêter la conversion&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RunStatusBar</name>
    <message>
        <location filename="../ui/runstatusbar.cpp" line="+17"/>
        <location line="+14"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+17"/>
        <location line="+26"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Holds every running conversion where it is, and starts no other until Resume</source>
        <translation>Suspend chaque conversion en cours là où elle en est, et n&apos;en démarre aucune autre avant Reprendre</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Converting </source>
        <translation>Conversion de </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>file %1 of %2</source>
        <translation>fichier %1 sur %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 done of %2, %3 running</source>
        <translation>%1 terminés sur %2, %3 en cours</translation>
    </message>
</context>
<context>
    <name>SavedJobList</name>
    <message>
        <location filename="../convert/jobs/savedjoblist.cpp" line="+148"/>
        <source>it is larger than %1 MiB</source>
        <translation>elle dépasse %1 Mio</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+12"/>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>it is damaged</source>
        <translation>elle est endommagée</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>it was written in another format (%1, not %2) by Ambrell %3</source>
        <translation>elle a été écrite dans un autre format (%1, pas %2) par Ambrell %3</translation>
    </message>
</context>
<context>
    <name>SettingsMove</name>
    <message>
        <location filename="../online/settingsmove.cpp" line="+21"/>
        <source>Could not move the settings from %1 to %2: %3. The earlier file is left as it is; this run starts from the default settings.</source>
        <translation>Impossible de déplacer les paramètres de %1 vers %2&#xa0;: %3. Le fichier précédent est laissé tel quel&#xa0;; cette exécution part des paramètres par défaut.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Using the settings in %1; the earlier file %2 is left as it is and can be removed.</source>
        <translation>Les paramètres de %1 sont utilisés&#xa0;; le fichier précédent %2 est laissé tel quel et peut être supprimé.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The settings now live in %1; the earlier file %2 could not be removed and is no longer read.</source>
        <translation>Les paramètres se trouvent désormais dans %1&#xa0;; le fichier précédent %2 n&apos;a pas pu être supprimé et n&apos;est plus lu.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../online/settingsstore.cpp" line="+15"/>
        <source>The settings file %1 is not a regular file: the default settings are used, and changes are not kept.</source>
        <translation>Le fichier de paramètres %1 n&apos;est pas un fichier ordinaire&#xa0;: les paramètres par défaut sont utilisés, et les modifications ne sont pas conservées.</translation>
    </message>
</context>
<context>
    <name>StreamCopy</name>
    <message>
        <location filename="../convert/command/streamcopy.cpp" line="+27"/>
        <source>a filter applies</source>
        <translation>un filtre s&apos;applique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a subtitle is burned in</source>
        <translation>un sous-titre est incrusté</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the encoder did not name the container&apos;s codec</source>
        <translation>l&apos;encodeur n&apos;a pas nommé le codec du conteneur</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+31"/>
        <source>%1, not %2</source>
        <translation>%1, pas %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>%1 is not 8-bit 4:2:0</source>
        <translation>%1 n&apos;est pas en 8 bits 4:2:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H.264 profile %1</source>
        <translation>profil H.264 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not 4:2:0</source>
        <translation>%1 n&apos;est pas en 4:2:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the %1 container keeps no time for every frame</source>
        <translation>le conteneur %1 ne garde pas de temps pour chaque image</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the range does not start on a key frame</source>
        <translation>la plage ne commence pas sur une image clé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot keep the picture&apos;s rotation</source>
        <translation>%1 ne peut pas garder la rotation de l&apos;image</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>copied (%1)</source>
        <translation>copié (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>encoded: %1</source>
        <translation>encodé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the input could not be read</source>
        <translation>l&apos;entrée n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the encoder did not name the container&apos;s codecs</source>
        <translation>l&apos;encodeur n&apos;a pas nommé les codecs du conteneur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a quality is chosen</source>
        <translation>une qualité est choisie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>none to copy</source>
        <translation>aucun à copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Streams: %1</source>
        <translation>Flux&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StreamPlan</name>
    <message>
        <location filename="../convert/command/streamplan.cpp" line="+74"/>
        <source>%1 holds no sound</source>
        <translation>%1 ne contient pas d&apos;audio</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the audio rule keeps the default track</source>
        <translation>la règle audio garde la piste par défaut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the audio rule keeps %1</source>
        <translation>la règle audio garde %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no track in %1, the default one kept</source>
        <translation>aucune piste en %1, celle par défaut est gardée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 holds one</source>
        <translation>%1 n&apos;en contient qu&apos;une</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 of %2 sound tracks kept: %3</source>
        <translation>%1 pistes audio sur %2 gardées&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>subtitles left out (%1): %2 has no picture to burn them into</source>
        <translation>sous-titres omis (%1)&#xa0;: %2 n&apos;a pas d&apos;image où les incruster</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>other subtitles left out (%1): one is burned into the picture</source>
        <translation>autres sous-titres omis (%1)&#xa0;: un est incrusté dans l&apos;image</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>%1 of %2 subtitles kept: the subtitle rule keeps %3</source>
        <translation>%1 sous-titres sur %2 gardés&#xa0;: la règle des sous-titres garde %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>subtitles left out (%1): %2 cannot hold them</source>
        <translation>sous-titres omis (%1)&#xa0;: %2 ne peut pas les contenir</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the cover picture left out</source>
        <translation>image de couverture omise</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 video streams kept: the first</source>
        <translation>%1 flux vidéo sur %2 gardés&#xa0;: le premier</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>attachments left out (%1): %2 cannot hold them</source>
        <translation>pièces jointes omises (%1)&#xa0;: %2 ne peut pas les contenir</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>data streams left out (%1): no profile takes them as they are</source>
        <translation>flux de données omis (%1)&#xa0;: aucun profil ne les prend tels quels</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>chapters left out: %1 cannot hold them</source>
        <translation>chapitres omis&#xa0;: %1 ne peut pas les contenir</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>subtitles left out: %1 holds sound only</source>
        <translation>sous-titres omis&#xa0;: %1 ne contient que de l&apos;audio</translation>
    </message>
</context>
<context>
    <name>TargetSize</name>
    <message>
        <location filename="../convert/command/targetsize.cpp" line="+66"/>
        <source>A target size needs the input&apos;s length, which could not be read.</source>
        <translation>Une taille cible demande la durée de l&apos;entrée, qui n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is too small for %2 s: it leaves %3 kbit/s.</source>
        <translation>%1 est trop petit pour %2 s&#xa0;: il reste %3 kbit/s.</translation>
    </message>
</context>
<context>
    <name>TrackRules</name>
    <message>
        <location filename="../convert/format/trackrules.cpp" line="+158"/>
        <source>Audio: %1</source>
        <translation>Audio&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtitles: %1</source>
        <translation>Sous-titres&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <location filename="../ui/updatenotice.cpp" line="+95"/>
        <source>UPDATE AVAILABLE</source>
        <translation>MISE À JOUR DISPONIBLE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click to download </source>
        <translation>Cliquez pour télécharger </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Download the new version</source>
        <translation>Télécharger la nouvelle version</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UpdateWatch</name>
    <message>
        <location filename="../ui/updatewatch.cpp" line="+72"/>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to download </source>
        <translation>Cliquez pour télécharger </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>WatchedFolders</name>
    <message>
        <location filename="../convert/intake/watchedfolders.cpp" line="+116"/>
        <source>no longer watching %1: it was deleted or moved away</source>
        <translation>%1 n&apos;est plus surveillé&#xa0;: il a été supprimé ou déplacé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>changes came faster than they could be read; reading the watched folders again</source>
        <translation>les changements arrivaient plus vite qu&apos;ils ne pouvaient être lus&#xa0;; nouvelle lecture des dossiers surveillés</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>cannot watch %1: %2</source>
        <translation>impossible de surveiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>not following %1: it leads out of the watched folder %2</source>
        <translation>%1 n&apos;est pas suivi&#xa0;: il mène hors du dossier surveillé %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the outputs would go into the watched folder %1 and be converted again; choose another --dest</source>
        <translation>les sorties iraient dans le dossier surveillé %1 et seraient converties à nouveau&#xa0;; choisissez une autre --dest</translation>
    </message>
</context>
<context>
    <name>WhenFinished</name>
    <message>
        <location filename="../ui/whenfinished.cpp" line="+60"/>
        <source>Quitting in %1 s</source>
        <translation>Fermeture dans %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suspending in %1 s</source>
        <translation>Mise en veille dans %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Powering off in %1 s</source>
        <translation>Extinction dans %1 s</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The computer could not be powered off.</source>
        <translation>L&apos;ordinateur n&apos;a pas pu être éteint.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The computer could not be suspended.</source>
        <translation>L&apos;ordinateur n&apos;a pas pu être mis en veille.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>systemd-logind did not answer.</source>
        <translation>systemd-logind n&apos;a pas répondu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The system service that does this (systemd-logind) is not running here.</source>
        <translation>Le service système qui s&apos;en charge (systemd-logind) ne fonctionne pas ici.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This session is not allowed to do that.</source>
        <translation>Cette session n&apos;est pas autorisée à le faire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system did not answer in time.</source>
        <translation>Le système n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system refused.</source>
        <translation>Le système a refusé.</translation>
    </message>
</context>
</TS>
