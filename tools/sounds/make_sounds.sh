#!/bin/bash
# Regenerates every clip under assets/audio/ from sox and espeak-ng alone, the same bytes each run:
# sox runs in repeatable mode (fixed noise seeds, no dither). Clips are mono, 22050 Hz, 16-bit.
# Usage: tools/sounds/make_sounds.sh   (installs sox and espeak-ng with apt-get when missing)
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=assets/audio
mkdir -p "$OUT"

if ! command -v sox >/dev/null || ! command -v espeak-ng >/dev/null; then
  apt-get update -qq && apt-get install -y sox espeak-ng
fi

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
RATE=22050
WORK=(-r "$RATE" -c 1 -e floating-point -b 32)   # intermediates in float: no rounding between steps

sx() { sox -R -D -V1 "$@"; }   # -V1: trim after pad warns needlessly; failures still show
tmp() { mktemp -p "$T" XXXXXXXX.wav; }   # unique even when called in $( )
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Note name (C4, F#5, Bb3) to hertz.
hz() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", N, " "); split("C Db D Eb E F Gb G Ab A Bb B", F, " ")
    name = substr(n, 1, length(n) - 1); oct = substr(n, length(n))
    for (i = 1; i <= 12; i++) if (N[i] == name || F[i] == name) idx = i - 1
    printf "%.4f", 440 * 2 ^ ((12 * (oct + 1) + idx - 69) / 12) }'
}

silence() { sx -n "${WORK[@]}" "$2" trim 0 "$1"; }

# One note: tone TIMBRE HZ SECONDS OUT. Each timbre is a few summed partials with an envelope.
tone() {
  local kind=$1 f=$2 d=$3 out=$4
  case $kind in
  organ)  # ballpark organ: drawbar-like harmonics with a rotary-speaker wobble
    sx -c 4 -r $RATE -n "${WORK[@]}" "$out" synth "$d" sine "$f" sine "$(calc "$f*2")" sine "$(calc "$f*3")" sine "$(calc "$f*4")" \
      remix 1v0.25,2v0.15,3v0.07,4v0.04 tremolo 6.2 22 fade q 0.008 "$d" 0.05 ;;
  pad)    # soft organ chord bed
    sx -c 2 -r $RATE -n "${WORK[@]}" "$out" synth "$d" sine "$f" sine "$(calc "$f*2.003")" \
      remix 1v0.3,2v0.12 tremolo 5 30 fade q 0.15 "$d" 0.3 ;;
  brass)  # two detuned saws, low-passed, with a short swell
    sx -c 2 -r $RATE -n "${WORK[@]}" "$out" synth "$d" sawtooth "$f" sawtooth "$(calc "$f*1.005")" \
      remix 1v0.35,2v0.35 lowpass 2600 lowpass 3200 overdrive 6 vol 0.3 fade t "$(calc "$d<0.14?$d*0.25:0.035")" "$d" "$(calc "$d<0.24?$d*0.5:0.12")" ;;
  bell)   # struck partials, long log decay
    sx -c 3 -r $RATE -n "${WORK[@]}" "$out" synth "$d" sine "$f" sine "$(calc "$f*2.76")" sine "$(calc "$f*5.4")" \
      remix 1v0.35,2v0.12,3v0.05 fade l 0.002 "$d" "$(calc "$d-0.004")" ;;
  bass)   # round plucked bass
    sx -c 2 -r $RATE -n "${WORK[@]}" "$out" synth "$d" sine "$f" triangle "$(calc "$f*2")" \
      remix 1v0.4,2v0.15 lowpass 900 fade l 0.005 "$d" "$(calc "$d*0.85")" ;;
  esac
}

# A line of notes: melody TIMBRE BEAT_SECONDS "C5:1 R:0.5 E5:2 ..." OUT (R is a rest).
melody() {
  local kind=$1 beat=$2 notes=$3 out=$4 parts=() p d
  for p in $notes; do
    d=$(calc "${p#*:}*$beat"); local f; f=$(tmp)
    if [ "${p%%:*}" = R ]; then silence "$d" "$f"; else tone "$kind" "$(hz "${p%%:*}")" "$d" "$f"; fi
    parts+=("$f")
  done
  sx "${parts[@]}" "$out"
}

# A chord held for SECONDS: chord TIMBRE SECONDS "C4 E4 G4" OUT
chord() {
  local kind=$1 d=$2 out=$4 parts=() p f
  for p in $3; do f=$(tmp); tone "$kind" "$(hz "$p")" "$d" "$f"; parts+=("$f"); done
  sx -m "${parts[@]}" "$out"   # 1/n each
}

# Percussion hits.
hit() {
  case $1 in
  kick)  sx -n "${WORK[@]}" "$2" synth 0.22 sine 130:42 fade l 0 0.22 0.21 ;;
  clap)  sx -n "${WORK[@]}" "$2" synth 0.12 noise vol 0.5 bandpass 1400 1.2q fade l 0.001 0.12 0.115 ;;
  hat)   sx -n "${WORK[@]}" "$2" synth 0.04 noise vol 0.5 highpass 7000 fade l 0 0.04 0.038 vol 0.5 ;;
  tom)   sx -n "${WORK[@]}" "$2" synth 0.4 sine 95:60 fade l 0 0.4 0.38 ;;
  crash) sx -n "${WORK[@]}" "$2" synth 1.6 noise vol 0.5 highpass 4500 lowpass 11000 fade l 0 1.6 1.58 vol 0.6 ;;
  esac
}

# A step pattern: drums STEP_SECONDS "k . c . k h c h" OUT (k kick, c clap, h hat, t tom, . rest).
drums() {
  local step=$1 out=$3 parts=() s f
  for s in $2; do
    f=$(tmp)
    case $s in
    k) hit kick "$f.raw.wav" ;; c) hit clap "$f.raw.wav" ;; h) hit hat "$f.raw.wav" ;; t) hit tom "$f.raw.wav" ;;
    *) silence "$step" "$f.raw.wav" ;;
    esac
    sx "$f.raw.wav" "$f" pad 0 1 trim 0 "$step"
    parts+=("$f")
  done
  sx "${parts[@]}" "$out"
}

# Sums clips at the given weights: mix OUT W1 IN1 W2 IN2 ... (weights kept near 1 in total).
mix() {
  local out=$1 args=(); shift
  while (($#)); do args+=(-v "$1" "$2"); shift 2; done
  sx -m "${args[@]}" "$out"
}

# Starts IN after SECONDS of silence.
delay() { sx "$2" "$3" pad "$1" 0; }

# Seamless loop of exactly SECONDS: the clip is played twice through the reverb and the second
# pass kept, so the tail that spills over the end is already heard at the start.
loop_reverb() {
  local in=$1 secs=$2 out=$3 twice rev
  twice=$(tmp); rev=$(tmp)
  sx "$in" "$in" "$twice"
  sx "$twice" "$rev" reverb 30 50 60 trim 0 "$(calc "$secs*2")"
  sx "$rev" "$out" trim "$secs" "$secs"
}

# Writes the final 16-bit clip, peak-normalised to LEVEL dBFS.
finish() { sx "$1" -r $RATE -c 1 -b 16 -e signed-integer "$OUT/$2" norm "${3:--1}"; }

# Stadium announcer: espeak-ng's announcer voice, slowed and lowered, through a PA horn and the
# long slap-back echo of a big open stand.
voice() {
  local text=$1 name=$2 raw cheer said both
  raw=$(tmp); cheer=$(tmp); said=$(tmp); both=$(tmp)
  espeak-ng -v en-us+announcer -s 128 -p 32 -a 180 -w "$raw" "$text"
  sx "$raw" "${WORK[@]}" "$said" vol 0.45 pitch -120 tempo -s 0.94 highpass 160 lowpass 4800 bass +4 \
    overdrive 3 pad 0.05 0.6 echo 0.85 0.7 190 0.32 390 0.16 reverb 40 50 80
  local len; len=$(soxi -D "$said")
  sx -n "${WORK[@]}" "$cheer" synth "$len" pinknoise vol 0.5 bandpass 1100 1.5q tremolo 7 40 fade q 0.3 "$len" 0.9 vol 0.12
  mix "$both" 0.9 "$said" 0.3 "$cheer"
  finish "$both" "$name"
}

# ---- effects -------------------------------------------------------------------------------

# Click: a short bright tick.
a=$(tmp); b=$(tmp); c=$(tmp)
sx -n "${WORK[@]}" "$a" synth 0.035 sine 1900 fade l 0 0.035 0.034
sx -n "${WORK[@]}" "$b" synth 0.006 noise vol 0.5 highpass 3000
mix "$c" 0.7 "$a" 0.35 "$b"
finish "$c" click.wav -3

# Reel stop: a low wooden thunk with a latch tick on top.
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp)
sx -n "${WORK[@]}" "$a" synth 0.26 sine 170:48 fade l 0 0.26 0.25
sx -n "${WORK[@]}" "$b" synth 0.03 noise vol 0.5 lowpass 1800 fade l 0 0.03 0.029
sx -n "${WORK[@]}" "$c" synth 0.05 sine 1250 fade l 0 0.05 0.049 vol 0.3
mix "$d" 0.6 "$a" 0.3 "$b" 0.2 "$c"
finish "$d" reel_stop.wav -2

# Line win: a quick rising bell arpeggio.
parts=(); i=0
for nt in C6 E6 G6 C7; do
  a=$(tmp); b=$(tmp); tone bell "$(hz $nt)" 0.7 "$a"; delay "$(calc "$i*0.075")" "$a" "$b"; parts+=("$b"); i=$((i + 1))
done
a=$(tmp); sx -m "${parts[@]}" "$a"   # 1/n each
finish "$a" line_win.wav

# Anticipation: a rising buzz over a snare roll that swells.
a=$(tmp); b=$(tmp); c=$(tmp)
sx -n "${WORK[@]}" "$a" synth 1.6 square 180:760 vol 0.4 lowpass 1800 tremolo 13 60 fade t 0.2 1.6 0.15 vol 0.5
sx -n "${WORK[@]}" "$b" synth 1.6 noise vol 0.5 bandpass 2600 0.8q tremolo 22 95 fade t 1.4 1.6 0.15
mix "$c" 0.55 "$a" 0.45 "$b"
finish "$c" anticipation.wav

# Pop: a balloon burst, bright crack over a small thump.
a=$(tmp); b=$(tmp); c=$(tmp)
sx -n "${WORK[@]}" "$a" synth 0.14 noise vol 0.5 highpass 900 fade l 0 0.14 0.135
sx -n "${WORK[@]}" "$b" synth 0.12 sine 220:60 fade l 0 0.12 0.115 vol 0.8
mix "$c" 0.6 "$a" 0.4 "$b"
finish "$c" pop.wav

# Throw: an air whoosh that bends upward, with a faint whistle.
a=$(tmp); b=$(tmp); c=$(tmp)
sx -n "${WORK[@]}" "$a" synth 0.45 pinknoise vol 0.5 bandpass 1200 1.5q bend 0,700,0.4 fade q 0.2 0.45 0.22
sx -n "${WORK[@]}" "$b" synth 0.45 sine 650:1500 fade q 0.2 0.45 0.22 vol 0.08
mix "$c" 0.8 "$a" 0.2 "$b"
finish "$c" shoot.wav

# Locker door: latch click, hinge creak, then the metal door ringing against the frame.
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp); e=$(tmp); parts=()
sx -n "${WORK[@]}" "$a" synth 0.02 noise vol 0.5 highpass 2000 fade l 0 0.02 0.019
sx -n "${WORK[@]}" "$b" synth 0.4 sawtooth 105:170 bandpass 900 2q tremolo 34 85 fade q 0.05 0.4 0.1 vol 0.5
delay 0.04 "$b" "$c"
sx -c 4 -r $RATE -n "${WORK[@]}" "$d" synth 0.7 sine 440 sine 1137 sine 1812 sine 2650 remix 1v0.2,2v0.15,3v0.1,4v0.06 fade l 0.001 0.7 0.69
delay 0.42 "$d" "$e"
f=$(tmp); mix "$f" 0.3 "$a" 0.35 "$c" 0.35 "$e"
finish "$f" cover_open.wav

# ---- spin loop (2 s, seamless: every layer repeats a whole number of times) ----------------

a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp); e=$(tmp); g=$(tmp)
sx -n "${WORK[@]}" "$a.1.wav" synth 0.004 noise vol 0.5 highpass 2500
sx -n "${WORK[@]}" "$a.2.wav" synth 0.03 sine 2900 fade l 0 0.03 0.029 vol 0.35
mix "$a.3.wav" 0.5 "$a.1.wav" 0.5 "$a.2.wav"
sx "$a.3.wav" "$a" pad 0 1 trim 0 0.08 repeat 24                       # 25 ticks in 2 s
sx -n "${WORK[@]}" "$b" synth 4 sawtooth 55 lowpass 320 tremolo 12.5 45 vol 0.4 trim 2 2  # 110 cycles; second pass, filter settled
melody bass 0.25 "A2:1 A2:1 C3:1 A2:1 D3:1 A2:1 E3:1 G2:1" "$c"
drums 0.25 "k h k h k h k h" "$d"
mix "$e" 0.25 "$a" 0.3 "$b" 0.3 "$c" 0.2 "$d"
sx "$e" "$g" trim 0 2
finish "$g" spin_loop.wav -3

# ---- fanfares ------------------------------------------------------------------------------

# Big: a pickup triplet into a held major chord.
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp); e=$(tmp); f=$(tmp)
melody brass 0.12 "G4:1 C5:1 E5:1 G5:10" "$a"
chord brass 1.2 "C4 E4 G4" "$b"; delay 0.36 "$b" "$c"
hit crash "$d"; delay 0.36 "$d" "$e"
mix "$f" 0.45 "$a" 0.35 "$c" 0.25 "$e"
finish "$f" fanfare_big.wav

# Huge: two calls, a tom answer, then a higher held chord.
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp); e=$(tmp); f=$(tmp); g=$(tmp)
melody brass 0.13 "C5:1 C5:1 C5:1 G5:4 R:1 E5:1 G5:1 C6:14" "$a"
drums 0.13 "k . . t . . . . t t k" "$b"
chord brass 1.9 "C4 G4 C5 E5" "$c"; delay 1.17 "$c" "$d"
hit crash "$e"; delay 1.17 "$e" "$f"
mix "$g" 0.4 "$a" 0.25 "$b" 0.25 "$d" 0.2 "$f"
finish "$g" fanfare_huge.wav

# Epic: a swelling drum roll, a climbing brass run, the full chord with crash and timpani hits.
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp); e=$(tmp); f=$(tmp); g=$(tmp); h=$(tmp); k=$(tmp); m=$(tmp)
sx -n "${WORK[@]}" "$a" synth 0.9 noise vol 0.5 bandpass 2200 0.8q tremolo 26 95 fade t 0.85 0.9 0.02
melody brass 0.11 "C4:1 G4:1 C5:1 E5:1 G5:1 C6:20" "$b"; delay 0.9 "$b" "$c"
chord brass 2.6 "C3 G3 C4 E4 G4 C5" "$d"; delay 1.45 "$d" "$e"
hit crash "$f"; delay 1.45 "$f" "$g"
drums 0.2 "t . t t . k . . . . k . k" "$h"; delay 1.45 "$h" "$k"
mix "$m" 0.2 "$a" 0.35 "$c" 0.25 "$e" 0.2 "$g" 0.25 "$k"
finish "$m" fanfare_epic.wav

# ---- music ---------------------------------------------------------------------------------

# Mini game: bouncy organ tune, 120 bpm, four bars (8 s loop).
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp); e=$(tmp)
melody organ 0.25 "G4:1 C5:1 E5:1 G5:1 A5:1 G5:1 E5:1 C5:1 \
  D5:1 F5:1 A5:1 F5:1 E5:1 D5:1 C5:1 R:1 \
  G4:1 C5:1 E5:1 G5:1 C6:1 B5:1 A5:1 G5:1 \
  F5:1 E5:1 D5:1 B4:1 C5:2 G4:2" "$a"
melody bass 0.5 "C3:1 G2:1 C3:1 G2:1 F2:1 C3:1 F2:1 G2:1 C3:1 G2:1 A2:1 E2:1 F2:1 G2:1 C3:1 G2:1" "$b"
drums 0.25 "k h c h k h c h k h c h k h c h k h c h k h c h k h c h k h c k" "$c"
mix "$d" 0.45 "$a" 0.35 "$b" 0.25 "$c"
sx "$d" "$d.8.wav" pad 0 1 trim 0 8
loop_reverb "$d.8.wav" 8 "$e"
finish "$e" minigame_music.wav -2

# Mini game end: an organ run up into a held chord with a crash.
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp); e=$(tmp); f=$(tmp)
melody organ 0.09 "C5:1 E5:1 G5:1 C6:1 E6:1 G6:14" "$a"
chord organ 1.3 "C4 E4 G4 C5" "$b"; delay 0.45 "$b" "$c"
hit crash "$d"; delay 0.45 "$d" "$e"
mix "$f" 0.45 "$a" 0.35 "$c" 0.2 "$e"
finish "$f" minigame_end.wav

# Title: a stately anthem in G over a soft organ bed, 120 bpm, four bars (8 s loop).
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp); e=$(tmp); f=$(tmp); parts=()
melody brass 0.5 "D5:1 G5:1 B5:2 A5:1 G5:1 E5:2 C5:1 E5:1 G5:1 A5:1 F#5:1 A5:1 D5:2" "$a"
for ch in "G3 B3 D4" "E3 G3 B3" "C3 E3 G3" "D3 F#3 A3"; do g=$(tmp); chord pad 2 "$ch" "$g"; parts+=("$g"); done
sx "${parts[@]}" "$b"
melody bass 1 "G2:1 D2:1 E2:1 B1:1 C2:1 G2:1 D2:1 A2:1" "$c"
drums 0.5 "k c k c k c k c k c k c k c k c" "$d"
mix "$e" 0.35 "$a" 0.3 "$b" 0.3 "$c" 0.15 "$d"
sx "$e" "$e.8.wav" pad 0 1 trim 0 8
loop_reverb "$e.8.wav" 8 "$f"
finish "$f" title_music.wav -2

# Title closing jingle: a brass "ta-da".
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp)
melody brass 0.12 "G4:1 R:0.3 D5:1 G5:11" "$a"
chord brass 1.3 "G3 D4 G4 B4" "$b"; delay 0.276 "$b" "$c"
mix "$d" 0.55 "$a" 0.45 "$c"
finish "$d" title_end.wav

# Crowd: layered murmur bands breathing at 1/2 and 1/3 Hz (whole cycles in 6 s), made seamless
# by folding the last second over the first.
a=$(tmp); b=$(tmp); c=$(tmp); d=$(tmp); e=$(tmp); f=$(tmp); g=$(tmp); h=$(tmp)
sx -n "${WORK[@]}" "$a" synth 7 pinknoise vol 0.5 bandpass 650 1.2q tremolo 0.5 35
sx -n "${WORK[@]}" "$b" synth 7 pinknoise vol 0.5 bandpass 1600 1.5q tremolo 0.3333333 45 vol 0.6
sx -n "${WORK[@]}" "$c" synth 7 brownnoise vol 0.5 lowpass 400 vol 0.5
mix "$d" 0.45 "$a" 0.3 "$b" 0.25 "$c"
sx "$d" "$e" trim 1 5
sx "$d" "$f" trim 6 1 fade q 0 1 1
sx "$d" "$g" trim 0 1 fade q 1
mix "$h" 1 "$f" 1 "$g"
sx "$e" "$h" "$h.6.wav"
finish "$h.6.wav" crowd.wav -6

# ---- voice calls ---------------------------------------------------------------------------

voice "Home run!" voice_1.wav
voice "Strike!" voice_2.wav
voice "Grand slam!" voice_3.wav
voice "Batter up!" voice_4.wav
voice "You're a winner!" voice_5.wav

du -ch "$OUT"/*.wav | tail -1
