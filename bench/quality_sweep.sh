#!/bin/bash
# Converts a 1280x720 clip whose detail moves (a 10 s Mandelbrot zoom with
# sound) with every quality level through ambrell-cli and prints, per profile
# and level, the output's size, its SSIM against the input and the encode's
# wall time. Run by hand (the VP9 rows take minutes each on 2 cores):
#   bench/quality_sweep.sh build/app/ambrell-cli [scratch-folder]
# PROFILES lists what to convert, a profile and, after a colon, the encoder
# item (default: "mp4 avi:mpeg4 webm avi mp4-hevc mkv-av1 webm-av1"); LEVELS
# the levels (default all).
set -u
cli=$(realpath "${1:?path to ambrell-cli}")
work=${2:-$(mktemp -d)}
profiles=${PROFILES:-mp4 avi:mpeg4 webm avi mp4-hevc mkv-av1 webm-av1}
levels=${LEVELS:-default high balanced small}
mkdir -p "$work"
cd "$work"
clip=mandelbrot.mp4
if [ ! -f $clip ]; then
  # Nearly lossless, so the SSIM measures the level under test, not the clip.
  ffmpeg -nostdin -v error -y -f lavfi -i mandelbrot=s=1280x720:rate=25 \
    -f lavfi -i sine=f=440:sample_rate=48000 -t 10 -c:v libx264 -crf 10 -preset veryfast \
    -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 $clip || exit 1
fi
echo "input: $clip, $(stat -c %s $clip) bytes"
printf '%-12s %-9s %10s %8s %7s\n' profile level bytes ssim seconds
for item in $profiles; do
  profile=${item%%:*}
  encoder=openh264
  [ "$item" != "$profile" ] && encoder=${item#*:}
  for level in $levels; do
    dest=$work/$profile-$encoder-$level
    rm -rf "$dest"
    mkdir -p "$dest"
    start=$(date +%s.%N)
    status=$("$cli" --profile "$profile" --encoder "$encoder" --quality "$level" \
      --dest "$dest" "$work/$clip" | cut -f1)
    end=$(date +%s.%N)
    # The extension is the container's: mkv-av1 writes mandelbrot.mkv.
    out=$(ls "$dest"/mandelbrot.* 2>/dev/null | head -n 1)
    if [ "$status" != OK ]; then
      printf '%-12s %-9s %s\n' "$item" "$level" "status $status"
      continue
    fi
    ssim=$(ffmpeg -nostdin -hide_banner -i "$out" -i $clip -lavfi ssim -f null - 2>&1 |
      sed -n 's/.* All:\([0-9.]*\).*/\1/p')
    printf '%-12s %-9s %10d %8s %7.1f\n' "$item" "$level" "$(stat -c %s "$out")" "$ssim" \
      "$(echo "$end - $start" | bc)"
  done
done
