#!/usr/bin/env bash
# The game's sounds, synthesised with sox: sounds.sh OUT_DIR writes OUT_DIR/<name>.wav.
# Every call runs sox with -R (fixed random seed, for the noise and pluck voices) and -D (no
# dither), so the same script always writes the same bytes. Voices are made at 44100 Hz (the
# pluck voice needs it) and the finished sounds written mono, 16 bit, 22050 Hz.
set -euo pipefail
out=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rate=44100
sox_() { sox -R -D "$@"; }

# gen FILE EFFECTS...: a new mono clip made by the effects from nothing.
gen() {
  local file=$1
  shift
  sox_ -r $rate -c 1 -n -b 16 "$file" "$@"
}
# chord FILE TONES EFFECTS...: as gen, with one channel per tone of the synth effect, mixed down.
chord() {
  local file=$1 tones=$2
  shift 2
  sox_ -r $rate -c "$tones" -n -b 16 "$file" "$@" remix -
}
# finish NAME FILES...: the files one after the other, peak at -3 dBFS.
finish() {
  local name=$1
  shift
  sox_ "$@" -r 22050 -c 1 -b 16 "$out/$name.wav" gain -n -3
}

# voice FILE STEP WAVE FADE NOTE:STEPS...: a line of notes, each lasting STEPS x STEP samples
# ("-" rests), each note faded out over FADE samples.
voice() {
  local file=$1 step=$2 wave=$3 fade=$4
  shift 4
  local parts=() i=0 note len
  for item in "$@"; do
    note=${item%%:*}
    len=$((${item##*:} * step))
    i=$((i + 1))
    if [[ $note == - ]]; then
      gen "$tmp/$i.wav" trim 0 "${len}s"
    else
      gen "$tmp/$i.wav" synth "${len}s" "$wave" "$note" fade h 0 "${len}s" "${fade}s"
    fi
    parts+=("$tmp/$i.wav")
  done
  sox_ "${parts[@]}" "$file"
  rm -f "${parts[@]}"
}

# ---- one-shot effects

# Get: an item goes into the bar, a quick rising chime.
gen "$tmp/get1.wav" synth 0.07 sine C6 fade h 0 0.07 0.02
gen "$tmp/get2.wav" synth 0.07 sine E6 fade h 0 0.07 0.02
chord "$tmp/get3.wav" 2 synth 0.22 sine G6 sine C7 fade h 0 0.22 0.16
finish Get "$tmp/get1.wav" "$tmp/get2.wav" "$tmp/get3.wav"

# win: a bright fanfare that lands on a held major chord.
gen "$tmp/w1.wav" synth 0.12 square C5 vol 0.5 lowpass 2400 fade h 0 0.12 0.03
gen "$tmp/w2.wav" synth 0.12 square E5 vol 0.5 lowpass 2400 fade h 0 0.12 0.03
gen "$tmp/w3.wav" synth 0.12 square G5 vol 0.5 lowpass 2400 fade h 0 0.12 0.03
chord "$tmp/w4.wav" 3 synth 0.8 square C6 square E5 square G5 vol 0.5 lowpass 2400 tremolo 6 20 fade h 0 0.8 0.5
finish win "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/w3.wav" "$tmp/w4.wav"

# lose: a sad trombone, four falling notes, the last one wobbling.
gen "$tmp/l1.wav" synth 0.3 sawtooth G3 lowpass 900 fade h 0.02 0.3 0.06
gen "$tmp/l2.wav" synth 0.3 sawtooth F#3 lowpass 900 fade h 0.02 0.3 0.06
gen "$tmp/l3.wav" synth 0.3 sawtooth F3 lowpass 900 fade h 0.02 0.3 0.06
gen "$tmp/l4.wav" synth 0.9 sawtooth E3 lowpass 900 tremolo 7 60 fade h 0.02 0.9 0.4
finish lose "$tmp/l1.wav" "$tmp/l2.wav" "$tmp/l3.wav" "$tmp/l4.wav"

# KaiGuiZi: a cupboard door swings open, a wooden creak and a soft knock.
gen "$tmp/k1.wav" synth 0.45 sawtooth 170-240 tremolo 34 90 lowpass 1400 fade h 0.04 0.45 0.12
gen "$tmp/k2.wav" synth 0.08 sine 140 synth 0.08 brownnoise mix fade h 0 0.08 0.06
finish KaiGuiZi "$tmp/k1.wav" "$tmp/k2.wav"

# chouti: a drawer slides out and stops.
gen "$tmp/c1.wav" synth 0.32 pinknoise bandpass 700 400 tremolo 18 40 fade h 0.05 0.32 0.08
gen "$tmp/c2.wav" synth 0.07 sine 110 synth 0.07 brownnoise mix fade h 0 0.07 0.05
finish chouti "$tmp/c1.wav" "$tmp/c2.wav"

# chuanglian: a curtain swishes along its rail.
gen "$tmp/cl.wav" synth 0.6 pinknoise highpass 1200 lowpass 6000 fade q 0.2 0.6 0.35
finish chuanglian "$tmp/cl.wav"

# delete: something vanishes in a puff.
gen "$tmp/d1.wav" synth 0.16 sine 900-180 synth 0.16 whitenoise mix lowpass 3000 fade h 0 0.16 0.1
finish delete "$tmp/d1.wav"

# door: the latch clicks, then the door creaks open.
gen "$tmp/o1.wav" synth 0.04 square 1800 fade h 0 0.04 0.03
gen "$tmp/o2.wav" trim 0 0.05
gen "$tmp/o3.wav" synth 0.7 sawtooth 120-190 tremolo 26 80 lowpass 1100 fade h 0.05 0.7 0.25
finish door "$tmp/o1.wav" "$tmp/o2.wav" "$tmp/o3.wav"

# click: a button is pressed.
gen "$tmp/b1.wav" synth 0.05 sine 1320 fade h 0 0.05 0.04
finish click "$tmp/b1.wav"

# switch: a light switch, click-clack.
gen "$tmp/s1.wav" synth 0.025 square 2400 vol 0.5 lowpass 5000 fade h 0 0.025 0.02
gen "$tmp/s2.wav" trim 0 0.06
gen "$tmp/s3.wav" synth 0.03 square 1600 vol 0.5 lowpass 5000 fade h 0 0.03 0.025
finish switch "$tmp/s1.wav" "$tmp/s2.wav" "$tmp/s3.wav"

# unlock: a key turns in a lock, two metal clicks and a ring.
gen "$tmp/u1.wav" synth 0.03 triangle 2600 fade h 0 0.03 0.02
gen "$tmp/u2.wav" trim 0 0.08
chord "$tmp/u3.wav" 2 synth 0.25 triangle 3200 triangle 4100 fade h 0 0.25 0.22
finish unlock "$tmp/u1.wav" "$tmp/u2.wav" "$tmp/u3.wav"

# alarm: an alarm clock rings, a fast bell.
parts=()
for i in 1 2 3 4 5 6; do
  chord "$tmp/a$i.wav" 2 synth 0.07 square 2100 square 2650 vol 0.4 lowpass 6000 fade h 0 0.07 0.02
  gen "$tmp/ap$i.wav" trim 0 0.03
  parts+=("$tmp/a$i.wav" "$tmp/ap$i.wav")
done
finish alarm "${parts[@]}"

# bark: the dog barks twice.
gen "$tmp/k3.wav" synth 0.14 sawtooth 420-260 synth 0.14 brownnoise mix lowpass 1800 fade h 0.01 0.14 0.06
gen "$tmp/k4.wav" trim 0 0.1
finish bark "$tmp/k3.wav" "$tmp/k4.wav" "$tmp/k3.wav"

# water: water gushes and fills the room.
gen "$tmp/wa.wav" synth 1.4 brownnoise synth 1.4 pinknoise mix lowpass 1600 tremolo 3 40 fade q 0.3 1.4 0.5
finish water "$tmp/wa.wav"

# pew: the arcade craft fires, a short falling zap.
gen "$tmp/p1.wav" synth 0.09 square 1700-500 vol 0.5 lowpass 4000 fade h 0 0.09 0.05
finish pew "$tmp/p1.wav"

# blast: an arcade bomb goes off, a noisy boom that drops away.
gen "$tmp/x1.wav" synth 0.5 square 160-40 synth 0.5 brownnoise mix lowpass 1200 fade h 0 0.5 0.4
finish blast "$tmp/x1.wav"

# flap: a flock takes off, a flurry of wing beats.
parts=()
for i in 1 2 3 4 5; do
  gen "$tmp/f$i.wav" synth 0.06 pinknoise bandpass $((500 + i * 90)) 300 fade h 0 0.06 0.04
  gen "$tmp/fp$i.wav" trim 0 0.035
  parts+=("$tmp/f$i.wav" "$tmp/fp$i.wav")
done
finish flap "${parts[@]}"

# crash: something big topples over, a deep thud and rattling wood.
gen "$tmp/cr1.wav" synth 0.35 sine 90-40 synth 0.35 brownnoise mix lowpass 900 fade h 0 0.35 0.3
gen "$tmp/cr2.wav" synth 0.3 pinknoise bandpass 900 600 tremolo 22 70 fade h 0 0.3 0.25
finish crash "$tmp/cr1.wav" "$tmp/cr2.wav"

# ---- music: four bars each, ending where they begin, so they loop without a seam.
# Durations are whole samples so the voices line up exactly.

# bg: the home and level tune, C major, C - Am - F - G.
step=11200
voice "$tmp/melody.wav" $step pluck 6000 \
  E5:1 G5:1 A5:2 G5:1 E5:1 D5:2 \
  C5:1 D5:1 E5:1 G5:1 E5:4 \
  A5:1 G5:1 E5:2 D5:1 C5:1 D5:2 \
  E5:2 D5:1 C5:1 C5:4
voice "$tmp/bass.wav" $step triangle 5000 \
  C3:2 G3:2 C3:2 G3:2 A2:2 E3:2 A2:2 E3:2 \
  F2:2 C3:2 F2:2 C3:2 G2:2 D3:2 G2:2 B2:2
voice "$tmp/offbeat.wav" $step pluck 3000 \
  -:1 E4:1 -:1 G4:1 -:1 E4:1 -:1 G4:1 -:1 E4:1 -:1 A4:1 -:1 E4:1 -:1 A4:1 \
  -:1 F4:1 -:1 A4:1 -:1 F4:1 -:1 A4:1 -:1 G4:1 -:1 B4:1 -:1 G4:1 -:1 B4:1
sox_ -m -v 0.45 "$tmp/melody.wav" -v 0.35 "$tmp/bass.wav" -v 0.2 "$tmp/offbeat.wav" "$tmp/bg.wav"
finish bg "$tmp/bg.wav"

# bg2: a sneaky tune for tense rooms, A minor, slower, for levels that change the music.
step=14000
voice "$tmp/melody2.wav" $step sine 5000 \
  A4:1 -:1 C5:1 -:1 B4:1 A4:1 E4:2 \
  A4:1 -:1 C5:1 D5:1 E5:2 -:2 \
  F5:1 E5:1 D5:1 C5:1 B4:2 G4:2 \
  A4:1 -:1 E4:1 -:1 A4:4
voice "$tmp/bass2.wav" $step triangle 2400 \
  A2:1 -:1 A2:1 -:1 A2:1 -:1 E2:1 -:1 A2:1 -:1 A2:1 -:1 C3:1 -:1 E2:1 -:1 \
  D3:1 -:1 D3:1 -:1 G2:1 -:1 G2:1 -:1 A2:1 -:1 E2:1 -:1 A2:1 -:1 A2:1 -:1
sox_ -m -v 0.45 "$tmp/melody2.wav" -v 0.45 "$tmp/bass2.wav" "$tmp/bg2.wav"
finish bg2 "$tmp/bg2.wav"
