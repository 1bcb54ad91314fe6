#!/bin/bash
# Converts clips with --target-size and prints, per clip and target, the
# output's size and its share of the target, which must lie between 90% and
# 100%, unless the program says the encoder's best quality is smaller than
# the target (the "best" column). The inputs are realworld_sweep.sh's clips (made there first: run it
# once on the same scratch folder) and quality_sweep.sh's 1280x720 clip. Run by
# hand (two passes of each clip; the 720p rows take minutes on 2 cores):
#   bench/target_size.sh build/app/ambrell-cli [scratch-folder]
# TARGETS lists the sizes for the 720p clip (default "1MB 5MB 25MB"),
# SMALL_TARGETS those for the short real-world clips (default "250KB 1MB"),
# PROFILE the profile (default mp4).
set -u
cli=$(realpath "${1:?path to ambrell-cli}")
work=${2:-$(mktemp -d)}
targets=${TARGETS-1MB 5MB 25MB}
small_targets=${SMALL_TARGETS-250KB 1MB}
profile=${PROFILE:-mp4}
mkdir -p "$work"
cd "$work"
clip=mandelbrot.mp4
if [ ! -f $clip ]; then
  ffmpeg -nostdin -v error -y -f lavfi -i mandelbrot=s=1280x720:rate=25 \
    -f lavfi -i sine=f=440:sample_rate=48000 -t 10 -c:v libx264 -crf 10 -preset veryfast \
    -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 $clip || exit 1
fi
bytes_of() {
  case "$1" in
  *KB) echo $((${1%KB} * 1000)) ;;
  *MB) echo $((${1%MB} * 1000000)) ;;
  *MiB) echo $((${1%MiB} * 1048576)) ;;
  *) echo "$1" ;;
  esac
}
printf '%-26s %7s %10s %7s %6s %5s %7s\n' input target bytes share status best seconds
bad=0
measure() {
  local input=$1 target=$2
  local dest=$work/out-$profile-$target
  rm -rf "$dest"
  mkdir -p "$dest"
  local start=$(date +%s.%N)
  local line
  line=$("$cli" --profile "$profile" --target-size "$target" --dest "$dest" "$input" 2>"$dest.err" | head -1 | cut -f1)
  local best=no
  grep -q "best quality is smaller than the target" "$dest.err" && best=yes
  local took=$(echo "$(date +%s.%N) - $start" | bc)
  local output
  output=$(find "$dest" -type f | head -1)
  local size=0
  [ -n "$output" ] && size=$(stat -c %s "$output")
  local want
  want=$(bytes_of "$target")
  local share
  share=$(echo "scale=3; $size / $want" | bc)
  printf '%-26s %7s %10s %7s %6s %5s %7.1f\n' "$(basename "$input")" "$target" "$size" "$share" "$line" "$best" "$took"
  if [ "$line" = OK ] && { [ "$size" -gt "$want" ] || { [ "$(echo "$share < 0.9" | bc)" = 1 ] && [ $best = no ]; }; }; then
    bad=$((bad + 1))
  fi
  # Never OK over the size.
  if [ "$line" = OK ] && [ "$size" -gt "$want" ]; then
    echo "  OVER THE TARGET and OK" >&2
  fi
}
for target in $targets; do
  measure "$work/$clip" "$target"
done
if [ -d "$work/inputs" ]; then
  for input in "$work"/inputs/*; do
    case "$input" in
    *audio_only* | *.gif | *long_talk*) continue ;;
    esac
    for target in $small_targets; do
      measure "$input" "$target"
    done
  done
fi
echo "outputs OK but outside 90-100% (and not at the encoder's best quality): $bad"
