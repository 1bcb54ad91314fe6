#!/bin/bash
# Converts clips of the kinds users really have with every profile at default
# settings and checks each result: "OK", ffprobe opens it, and it lasts as long
# as its input. Run by hand (a few minutes):
#   bench/realworld_sweep.sh build/app/ambrell-cli [scratch-folder]
# CHECK=quick|full|none picks the program's own output check (default quick);
# each failed file's encoder log, with the check's sentence, is in PROFILE.err.
# PROFILES="MP4 MKV" and INPUTS="long_*" run a part of it (the long inputs
# alone take an hour and ten minutes of input per profile); run it niced on a
# shared machine: nice -n 10 bench/realworld_sweep.sh ...
set -u
cli=$(realpath "${1:?path to ambrell-cli}")
work=${2:-$(mktemp -d)}
inputs=$work/inputs
mkdir -p "$inputs"
ff() { ffmpeg -nostdin -v error -y "$@"; }
cd "$inputs"
if [ ! -f phone_portrait.mp4 ]; then
  # Phones store the sensor's landscape frames and a display rotation.
  ff -f lavfi -i testsrc2=size=640x360:rate=30:duration=4 -f lavfi -i sine=f=300:d=4:sample_rate=48000 \
    -c:v libx264 -pix_fmt yuv420p -c:a aac -ac 2 -shortest phone_landscape.mp4
  ff -i phone_landscape.mp4 -c copy -metadata:s:v:0 rotate=90 phone_portrait.mp4
  rm phone_landscape.mp4
fi
[ -f odd_size.mp4 ] || ff -f lavfi -i testsrc2=size=320x240:rate=25:duration=3,scale=321:241 -f lavfi -i sine=f=500:d=3 \
  -c:v libx264 -pix_fmt yuv444p -c:a aac -shortest odd_size.mp4
[ -f odd_420.avi ] || ff -f lavfi -i testsrc2=size=320x240:rate=25:duration=3,scale=321:241,format=yuv420p \
  -f lavfi -i sine=f=500:d=3 -c:v mpeg4 -c:a libmp3lame -shortest odd_420.avi
[ -f vfr.mp4 ] || ff -f lavfi -i "testsrc2=size=480x270:rate=30:duration=4,select='not(between(n\,20\,40))*not(mod(n\,3)*between(n\,60\,90))'" \
  -f lavfi -i sine=f=400:d=4 -c:v libx264 -pix_fmt yuv420p -fps_mode vfr -c:a aac vfr.mp4
[ -f hevc10.mkv ] || ff -f lavfi -i testsrc2=size=640x360:rate=25:duration=3 -f lavfi -i sine=f=600:d=3 \
  -c:v libx265 -pix_fmt yuv420p10le -x265-params log-level=error -c:a libopus -shortest hevc10.mkv
if [ ! -f subtitles.mkv ]; then
  printf '1\n00:00:00,500 --> 00:00:01,500\nHello\n\n2\n00:00:02,000 --> 00:00:03,000\nWorld\n' > subs.srt
  ff -f lavfi -i testsrc2=size=480x270:rate=25:duration=3 -f lavfi -i sine=f=700:d=3 -i subs.srt \
    -map 0 -map 1 -map 2 -c:v libx264 -pix_fmt yuv420p -c:a aac -c:s srt subtitles.mkv
  ff -i subtitles.mkv -map 0 -c copy -c:s mov_text subtitles_movtext.mp4
  rm subs.srt
fi
[ -f several_audio.mkv ] || ff -f lavfi -i testsrc2=size=480x270:rate=25:duration=3 -f lavfi -i sine=f=300:d=3 \
  -f lavfi -i "sine=f=900:d=3,pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0" -map 0 -map 1 -map 2 \
  -c:v libx264 -pix_fmt yuv420p -c:a:0 aac -c:a:1 ac3 -metadata:s:a:0 language=eng -metadata:s:a:1 language=deu several_audio.mkv
[ -f interlaced_tv.ts ] || ff -f lavfi -i testsrc2=size=720x576:rate=25:duration=3 -f lavfi -i sine=f=440:d=3:sample_rate=48000 \
  -c:v mpeg2video -flags +ilme+ildct -top 1 -b:v 4M -c:a mp2 -shortest interlaced_tv.ts
[ -f old.avi ] || ff -f lavfi -i testsrc2=size=320x240:rate=25:duration=3 -f lavfi -i sine=f=440:d=3 \
  -c:v mpeg4 -vtag XVID -c:a libmp3lame -shortest old.avi
[ -f old.flv ] || ff -f lavfi -i testsrc2=size=320x240:rate=25:duration=3 -f lavfi -i sine=f=440:d=3:sample_rate=44100 \
  -c:v flv1 -c:a libmp3lame -shortest old.flv
[ -f old.wmv ] || ff -f lavfi -i testsrc2=size=320x240:rate=25:duration=3 -f lavfi -i sine=f=440:d=3 \
  -c:v wmv2 -c:a wmav2 -shortest old.wmv
[ -f prores.mov ] || ff -f lavfi -i testsrc2=size=640x360:rate=25:duration=3 -f lavfi -i sine=f=440:d=3:sample_rate=48000 \
  -c:v prores_ks -profile:v 2 -pix_fmt yuv422p10le -c:a pcm_s16le -shortest prores.mov
[ -f audio_only.m4a ] || ff -f lavfi -i sine=f=440:d=4 -c:a aac audio_only.m4a
[ -f audio_only.mp3 ] || ff -f lavfi -i sine=f=440:d=4 -c:a libmp3lame audio_only.mp3
[ -f animated.gif ] || ff -f lavfi -i testsrc2=size=200x150:rate=10:duration=3 -vf "split[a][b];[a]palettegen[p];[b][p]paletteuse" animated.gif
[ -f long_talk.mp4 ] || ff -f lavfi -i "testsrc2=size=320x180:rate=5:duration=600" -f lavfi -i "sine=f=220:d=600,volume=0.5" \
  -c:v libx264 -pix_fmt yuv420p -preset veryfast -c:a aac -b:a 64k -shortest long_talk.mp4
# A film's worth: an hour, two sound tracks in two languages and a subtitle,
# small enough to encode quickly at one frame per second.
if [ ! -f long_film.mkv ]; then
  printf '1\n00:00:01,000 --> 00:00:05,000\nFirst\n\n2\n00:59:50,000 --> 00:59:55,000\nLast\n' > long.srt
  ff -f lavfi -i "testsrc2=size=128x72:rate=1:duration=3600" -f lavfi -i "sine=f=220:d=3600:sample_rate=8000" \
    -f lavfi -i "sine=f=330:d=3600:sample_rate=8000" -i long.srt -map 0 -map 1 -map 2 -map 3 \
    -c:v libx264 -pix_fmt yuv420p -preset veryfast -c:a aac -b:a 24k -c:s srt \
    -metadata:s:a:0 language=eng -metadata:s:a:1 language=fra long_film.mkv
  rm long.srt
fi

# Combinations that cannot succeed: no picture for GIF, no sound for WAV/MP3.
impossible() {
    case "$1:$2" in
    audio_only*:GIF | animated*:WAV | animated*:MP3) return 0 ;;
    esac
    return 1
}

duration() { ffprobe -v error -show_entries format=duration -of csv=p=0 "file:$1" 2>/dev/null; }

failures=0
echo "start: $(uptime)"
for profile in ${PROFILES:-MP4 WEBM MKV FLV MOV AVI MPEG WMV GIF TS M3U8 WAV MP3}; do
    out=$work/out/$profile
    rm -rf "$out"
    started=$(date +%s)
    # shellcheck disable=SC2086 # INPUTS is a pattern
    "$cli" --check "${CHECK:-quick}" --show-errors --profile "$profile" --dest "$out" "$inputs"/${INPUTS:-*} > "$work/$profile.txt" 2> "$work/$profile.err"
    while IFS=$'\t' read -r status input output; do
        name=$(basename "$input")
        if impossible "$name" "$profile"; then
            [ "$status" = Error ] && continue
            echo "UNEXPECTED $profile $name: $status"
            failures=$((failures + 1))
            continue
        fi
        want=$(duration "$input")
        got=$(duration "$output")
        verdict=$(awk -v a="$want" -v b="$got" 'BEGIN {
            if (b == "") { print "unreadable"; exit }
            d = a - b; if (d < 0) d = -d
            # The program'"'"'s own tolerance: max(0.25 s, min(3%, 2 s)).
            tol = a * 0.03; if (tol > 2) tol = 2; if (tol < 0.25) tol = 0.25
            print (d <= tol) ? "ok" : "length " b " of " a }')
        if [ "$status" != OK ] || [ "$verdict" != ok ]; then
            echo "FAIL $profile $name: $status, $verdict"
            failures=$((failures + 1))
        fi
    done < "$work/$profile.txt"
    echo "$profile done in $(($(date +%s) - started)) s, $(uptime | sed 's/.*load/load/')"
done
echo "failures: $failures (outputs in $work/out)"
[ "$failures" = 0 ]
