# The recipes for the effects, one function for each name in sounds.txt.
# "render" reads this file, and explains tone, noise, curve, phrase and decay.

# ---- Interface

# Heard on every line of talk, so it is short, round and has no tune to tire of.
sound_button1() {
    length=0.1
    tone 0 0 0.1 sine 900/560 $(decay 0.1)
    noise 0 -16 0.02 bandpass 2400 2q $(decay 0.02)
}

sound_button2() {
    length=0.6
    tone 0 -4 0.06 square 1175 lowpass 4500 fade t 0.002 0.06 0.01
    tone 0.07 0 0.6 square 1760 lowpass 5000 $(decay 0.6)
}

sound_button3() {
    length=0.22
    tone 0 0 0.06 sine 420/1300 fade h 0.003 0.06 0.03
    tone 0.04 -3 0.2 triangle 1397 $(decay 0.2)
}

sound_button4() {
    length=0.75
    curve 0 0 0.75 '(190 + 230 * t) * (1 + 0.35 * exp(-3 * t) * sin(82 * t))' \
        'sin(p + 1.8 * exp(-3 * t) * sin(p)) * exp(-4.5 * t)'
}

sound_decide() { length=0.7; phrase 0 0 decide; }
sound_cancel() { length=0.4; phrase 0 0 cancel; }
sound_noti() { length=0.8; phrase 0 0 noti; }

sound_openPop() {
    length=0.4
    noise 0 -3 0.05 bandpass 750 5q $(decay 0.05)
    curve 0.01 -3 0.2 '480 + 22000 * t * t' '(sin(p) + 0.2 * sin(2 * p)) / 1.2' fade h 0.02 0.2 0.07
    tone 0.17 -8 0.25 sine 2093 $(decay 0.25)
}

sound_closePop() {
    length=0.3
    noise 0 -14 0.13 bandpass 2600 1.5q fade h 0.03 0.13 0.1
    tone 0 -4 0.13 sine 1200/420 fade h 0.01 0.13 0.06
    tone 0.13 0 0.15 sine 380/190 $(decay 0.15)
}

# Three bands of noise, each peaking a little later and higher than the last.
sound_tobe() {
    length=0.36
    noise 0 -4 0.2 bandpass 650 2q lowpass 2500 fade h 0.08 0.2 0.11
    noise 0.03 0 0.2 bandpass 1500 3q lowpass 5000 fade h 0.08 0.2 0.11
    noise 0.07 -3 0.26 bandpass 3400 3q lowpass 8000 fade h 0.07 0.26 0.18
    tone 0 -17 0.26 sine 450/3200 fade h 0.1 0.26 0.14
}

# ---- Rewards

sound_clear() { length=3.4; phrase 0 0 clear; }
sound_clear_normal() { length=2.2; phrase 0 0 clear_normal; }
sound_newStage() { length=3; phrase 0 0 newStage; }

sound_clear2() {
    length=0.9
    tone 0 -2 0.2 sine 320/110 $(decay 0.2)
    noise 0 -2 0.08 bandpass 900 1q $(decay 0.08)
    phrase 0.07 -2 clear2
    tone 0.15 -4 0.8 sine 2794 $(decay 1.1)
}

sound_kirakira() {
    length=1.5
    local i=0 pitch
    for pitch in 2093 3136 2637 4186 3520 5274 3136 4699 6272 4186 5274 7040; do
        tone "$(calc "$i * 0.058")" "$(calc "-0.7 * $i")" 0.7 sine $pitch $(decay 0.7) tremolo 19 45
        i=$((i + 1))
    done
    noise 0 -22 1 highpass 8000 tremolo 17 80 fade h 0.15 1 0.8
    finish='reverb 45'
}

# ---- Blows

# A big paper fan: the pleats land one after another, over a thump.
sound_bashi() {
    length=0.45
    noise 0 -3 0.06 bandpass 900 0.8q $(decay 0.06)
    noise 0.012 0 0.32 bandpass 1700 0.6q overdrive 26 $(decay 0.32)
    noise 0.03 -6 0.3 bandpass 4200 1q $(decay 0.3)
    tone 0 0 0.26 sine 210/55 overdrive 22 $(decay 0.26)
    finish='reverb 18 60 35'
}

# A light, dry flick, over before the next one a quarter of a second later.
sound_pashi() {
    length=0.18
    noise 0 0 0.16 highpass 2200 equalizer 3800 2q 8 lowpass 9000 overdrive 22 $(decay 0.16)
    tone 0 -7 0.05 sine 1100/600 $(decay 0.05)
}

# An open hand: a swish, a hollow crack that echoes, and a ringing ear.
sound_binta() {
    length=1
    noise 0 -20 0.07 bandpass 1100 2q fade h 0.055 0.07 0.01
    noise 0.06 0 0.17 bandpass 2300 2.5q equalizer 1150 5q 14 overdrive 30 $(decay 0.17)
    tone 0.06 -4 0.09 sine 620/330 $(decay 0.09)
    curve 0.08 -17 0.9 '2750 + 45 * sin(50 * t)' 'sin(p) * exp(-4 * t)' fade h 0.03
    finish='echo 1 0.9 130 0.2 260 0.07 reverb 35'
}

# thud AT DB: a fist on a wooden door, and the latch rattling after it.
thud() {
    tone "$1" "$2" 0.25 sine 150/70 overdrive 20 $(decay 0.25)
    noise "$1" "$2" 0.24 lowpass 900 equalizer 240 5q 12 equalizer 470 6q 12 $(decay 0.24)
    noise "$1" $(($2 - 6)) 0.05 bandpass 1300 1q $(decay 0.05)
    noise "$(calc "$1 + 0.035")" $(($2 - 17)) 0.1 bandpass 2900 9q tremolo 45 90 $(decay 0.1)
}

sound_banban() {
    length=1.55
    thud 0 -1; thud 0.2 -2; thud 0.64 0; thud 0.83 -2; thud 1.03 0
    finish='reverb 25 60 40'
}

# A hard "ga", a heavier "tan", and loose things settling.
sound_gatan() {
    length=0.9
    noise 0 -2 0.13 bandpass 700 2q equalizer 1250 9q 14 $(decay 0.13)
    tone 0 -7 0.12 square 150 lowpass 1200 $(decay 0.12)
    tone 0.13 0 0.5 sine 115/48 overdrive 22 $(decay 0.5)
    noise 0.13 0 0.45 lowpass 1800 equalizer 370 14q 18 equalizer 830 18q 18 $(decay 0.45)
    noise 0.25 -12 0.6 bandpass 1900 5q tremolo 16 100 $(decay 0.6)
    finish='reverb 25'
}

# ---- Bells and buzzers

# ring_bell AT DB SECONDS: the ringside bell. Its partials are not harmonic, and the close pairs beat.
ring_bell() {
    local partial pitch db share
    for partial in 872:-4:1 877:-10:1 1466:-7:0.8 2215:0:0.75 2223:-8:0.7 3106:-5:0.5 4130:-7:0.35 5420:-11:0.22; do
        IFS=: read -r pitch db share <<<"$partial"
        tone "$1" $(($2 + db)) "$3" sine "$pitch" $(decay "$(calc "$3 * $share")")
    done
    noise "$1" "$2" 0.03 bandpass 3500 1q $(decay 0.03)
}

sound_startGong() { length=2.2; ring_bell 0 0 3.2; finish='reverb 30'; }

sound_finishGong() {
    length=2.6
    ring_bell 0 0 1; ring_bell 0.21 -2 1; ring_bell 0.42 -1 1; ring_bell 0.63 -2 1; ring_bell 0.84 0 2.6
    finish='reverb 45'
}

sound_buzzer() {
    length=2.1
    tone 0 0 1.6 sawtooth 233 equalizer 950 2q 10 lowpass 2600 fade h 0.02 1.6 0.06
    tone 0 -8 1.6 square 116.9 lowpass 1800 fade h 0.02 1.6 0.06
    finish='reverb 45'
}

sound_interphone() {
    length=2.2
    curve 0 0 1.2 784 '(sin(p) + 0.3 * sin(3 * p) * exp(-4 * t)) / 1.3' $(decay 1.8)
    curve 0.42 0 1.8 622 '(sin(p) + 0.3 * sin(3 * p) * exp(-4 * t)) / 1.3' $(decay 2.8)
    finish='reverb 25'
}

# One trill and its pause; the game repeats it.
sound_ringing() {
    length=2.4
    curve 0 0 1.1 'int(t * 32) % 2 ? 1290 : 1030' '(sin(p) + 0.25 * sin(3 * p)) / 1.25' fade h 0.005 1.1 0.03
    finish='reverb 20'
}

sound_signal() {
    length=4
    local i
    for i in 0 1 2 3 4 5 6 7; do
        tone "$(calc "$i * 0.46")" $((i > 5 ? 15 - 3 * i : 0)) 0.9 square 700 lowpass 3000 $(decay 0.9)
        tone "$(calc "$i * 0.46")" $((i > 5 ? 15 - 3 * i : 0)) 0.9 square 750 lowpass 3000 $(decay 0.9)
    done
    finish='reverb 25'
}

# ---- Water

# bubbles AT DB SECONDS PER_SECOND LOW HIGH: drops and bubbles, each a short note that rises as it
# dies. Three streams overlap. Further arguments are SoX effects.
bubbles() {
    local stream
    for stream in 1 2 3; do
        awk -v rate=$rate -v seed=$((${#layers[@]} + stream)) -v seconds="$3" -v count="$4" -v low="$5" -v high="$6" 'BEGIN {
            srand(seed); print "; Sample Rate " rate; print "; Channels 1"
            for (t = 0; t < seconds; t += 1 / rate) {
                if (t >= due) {
                    born = t; due = t + (0.4 + 1.2 * rand()) * 3 / count
                    pitch = low * (high / low) ^ rand(); size = 0.03 + 0.09 * rand(); p = 0
                }
                p += 6.2831853 * pitch * (1 + 16 * (t - born)) / rate
                print t, size * sin(p) * exp((born - t) * pitch / 14) * (1 - exp((t - due) * 500))
            }
        }' | sox -t dat - "${float[@]}" part.wav "${@:7}"
        add_layer "$1" "$2"
    done
}

# splash AT DB SECONDS BAND: a slap on the surface and the spray that follows.
splash() {
    noise "$1" $(($2 - 2)) 0.16 bandpass 480 1.5q $(decay 0.16) fade h 0.008
    noise "$(calc "$1 + 0.025")" "$2" "$3" bandpass "$4" 0.7q tremolo 31 35 tremolo 47 35 $(decay "$3") fade h 0.035
    tone "$1" $(($2 - 8)) 0.1 sine 190/520 fade h 0.005 0.1 0.08
}

sound_basha() {
    length=0.85
    splash 0 0 0.9 2900
    bubbles 0.1 -13 0.7 55 900 3200 fade t 0.03 0.7 0.6
}

sound_bashabasha() {
    length=1.75
    splash 0 -1 0.55 1700; splash 0.2 -3 0.5 2600; splash 0.46 0 0.55 1400
    splash 0.67 -3 0.5 2400; splash 0.95 0 0.85 1900
    bubbles 0.05 -12 1.65 45 350 1700 fade t 0.1 1.65 0.6
}

sound_water() {
    length=3
    bubbles 0 0 3 48 380 1300 fade h 0.02 3 0.7
    bubbles 0 -9 3 120 1100 3400 fade h 0.02 3 0.7
    noise 0 -10 3 bandpass 2200 0.6q tremolo 7 30 tremolo 11.3 30 fade h 0.05 3 0.8
    finish='reverb 30 50 40'
}

sound_rain() {
    length=7
    noise 0 -3 7 highpass 500 lowpass -1 3000 lowpass 9000 tremolo 0.4 15
    noise 0 -12 7 lowpass 350
    curve 0 0 7 0 'rand() < 0.003 ? 2 * rand() - 1 : 0' bandpass 2800 1.5q
    bubbles 0 -19 7 16 1500 4200
    finish='reverb 30 fade q 0.35 7 2'
}

# ---- Machines

# The pitch drops as the car passes, 0.9 s in.
sound_booon() {
    length=2.4
    curve 0 0 2.4 '118 - 30 * (t - 0.9) / sqrt(0.05 + (t - 0.9) ^ 2)' \
        '(sin(p + 2.6 * sin(p)) + 0.5 * sin(p / 2 + 3 * sin(1.5 * p))) / 1.5 / (1 + 6 * (t - 0.9) ^ 2)' \
        overdrive 20 lowpass 2400 fade h 0.03
    noise 0.3 -13 1.5 bandpass 900 0.6q fade h 0.6 1.5 0.9
}

# Two toots, and a small engine chugging away.
sound_boat() {
    length=4
    local pitch
    for pitch in 196 247; do
        tone 0 -4 0.28 sawtooth $pitch lowpass 1100 fade h 0.03 0.28 0.06
        tone 0.38 -4 0.95 sawtooth $pitch lowpass 1100 fade h 0.04 0.95 0.2
    done
    curve 0 0 4 '105 + 130 * exp(-(t * 7 % 1) * 9)' \
        '(0.75 * sin(p + 1.5 * sin(p)) + 0.25 * (2 * rand() - 1)) * exp(-(t * 7 % 1) * 5)' \
        lowpass 1500 fade t 0.5 4 1.6
    noise 0 -17 4 bandpass 1300 0.5q tremolo 0.8 60 fade h 0.6 4 1.5
    finish='reverb 35'
}

# The claw pulls 18 frames a second, over the motor, the fan and a reel that scrapes once a turn.
# Every rate fits a whole number of times into the loop.
sound_film() {
    length=6
    curve 0 0 6 0 '(2 * rand() - 1) * exp(-(t * 18 % 1) * 11) * (int(t * 18) % 3 ? 0.65 : 1)' \
        bandpass 1500 0.9q equalizer 2700 6q 7 lowpass 6000
    curve 0.024 -6 6 0 '(2 * rand() - 1) * exp(-(t * 18 % 1) * 8)' bandpass 520 3q
    curve 0 -21 6 108 'sin(p + 1.4 * sin(p)) * (0.85 + 0.15 * sin(6.2831853 * t / 1.5))'
    noise 0 -21 6.3 bandpass 900 0.5q fade q 0.3 6.3 0.3
    noise 0 -22 6 bandpass 3800 4q synth sine amod 0.66666667 0 75
    finish='reverb 15 60 30'
}
