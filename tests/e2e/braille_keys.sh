#!/usr/bin/env bash
# The braille keyboard's own keys and ways on the real program: dot keys
# mirrored by the settings file, a text area that fills the window as it is
# resized and maximised (and the size kept), one-handed typing in halves, and
# the set-up dialog walked with the keyboard alone, and the keyboard check.
source "$(dirname "$0")/e2e_lib.sh"

INI="$E2E_DIR/celdana.ini"

chord() {
  local args=() k
  for k in "$@"; do args+=(keydown "$k"); done
  for k in "$@"; do args+=(keyup "$k"); done
  xdotool "${args[@]}"
}

# True when the text areas fill the client area inside 5-pixel margins.
fills_client() {
  local l
  l=$(probe layout)
  read -r _ _ _ _ _ cw ch _ x1 y1 w1 h1 _ x2 y2 w2 h2 <<<"$l"
  [ "$x1 $y1 $w1 $h1" = "5 5 $((cw - 10)) $((ch - 10))" ] && [ "$x2 $y2 $w2 $h2" = "$x1 $y1 $w1 $h1" ]
}
window_is() { probe layout | grep -q "^window $1 "; }

# --- Mirrored hands; the window's size -------------------------------------
printf '[Teclado]\r\nPunto1=J\r\nPunto2=K\r\nPunto3=L\r\nPunto4=F\r\nPunto5=D\r\nPunto6=S\r\n' >"$INI"
start_celdana
wait_ready "texto.txt - Celdana"
window_is "1022 736 normal" || fail "first start: $(probe layout)"
fills_client || fail "the text area does not fill the window: $(probe layout)"

chord j k f d  # g: dots 1-2-4-5
chord j        # a: dot 1
chord k l f d  # t: dots 2-3-4-5
chord j l d    # o: dots 1-3-5
poll 30 text_is "gato" || fail "mirrored keys typed '$(probe text)'"

probe resize 700 500
poll 10 window_is "700 500 normal" || fail "not resized: $(probe layout)"
poll 10 fills_client || fail "the text area did not follow the size: $(probe layout)"
probe maximize
poll 10 eval 'probe layout | grep -q zoomed' || fail "not maximised: $(probe layout)"
poll 10 fills_client || fail "the text area did not follow the maximised window: $(probe layout)"

close_answering_no
wait_exit 60 || fail "the program did not end"
for line in Ancho=700 Alto=500 Maximizada=1 Punto1=J Punto4=F Blanco=Espacio UnaMano=No; do
  grep -q "^$line"$'\r'"\?$" "$INI" || fail "settings lack $line: $(cat "$INI")"
done

# Started again: maximised, its normal size kept.
start_celdana
wait_ready "texto.txt - Celdana"
poll 10 eval 'probe layout | grep -q zoomed' || fail "not maximised again: $(probe layout)"
fills_client || fail "maximised at start, the text area does not fill it: $(probe layout)"
probe close
wait_exit 60 || fail "the program did not end"

# --- One-handed typing, left hand -------------------------------------------
printf '[Teclado]\r\nUnaMano=Izquierda\r\n' >"$INI"
start_celdana
wait_ready "texto.txt - Celdana"
chord d s; chord f         # s: dots 2-3, then dot 4
chord f s; chord d         # o: dots 1-3, then dot 5
chord f d s; chord space   # l: dots 1-2-3, then an empty column
chord space; chord space   # a blank cell
chord f; chord f           # c: dots 1 and 4
chord space; chord space f # blank + dot 4 in both halves: next line (none: stays)
poll 30 text_is "sol c" || fail "one-handed halves typed '$(probe text)'"
halves=$(sounds_played | grep -c '^Alto async$' || true)
[ "$halves" -ge 6 ] || fail "the first halves sounded $halves times"
close_answering_no
wait_exit 60 || fail "the program did not end"
grep -q "^UnaMano=Izquierda" "$INI" || fail "one hand not kept: $(cat "$INI")"

# --- The set-up dialog, by keyboard alone -----------------------------------
rm -f "$INI"
start_celdana
wait_ready "texto.txt - Celdana"
# F10 to the menu bar, Edicion, down to its 14th item.
xdotool key F10 Right Down
for _ in $(seq 13); do xdotool key Down; done
xdotool key Return
taken=0
answer() {  # prompt, then the keys pressed; the last one is taken
  local prompt=$1 k refused=0
  shift
  for k in "$@"; do
    probe dialogprompt "$prompt" 20000 || fail "no dialog asks '$prompt'"
    xdotool key "$k"
    if [ "$k" = "${!#}" ]; then
      taken=$((taken + 1))
      poll 10 played_at_least "Afirmativo async" "$taken" || fail "'$k' for '$prompt' was not taken"
    else
      refused=$((refused + 1))
      poll 10 played_at_least "Negativo async" "$refused" || fail "'$k' for '$prompt' was not refused"
    fi
  done
}
answer "Pulse la tecla del punto 1" e
answer "Pulse la tecla del punto 2" Up d
answer "Pulse la tecla del punto 3" c
answer "Pulse la tecla del punto 4" i
answer "Pulse la tecla del punto 5" k
answer "Pulse la tecla del punto 6" 8
answer "Pulse la tecla blanca" v
probe okbox | grep -q "punto 1 E" || fail "the new keys were not read out"
poll 10 probe focused || fail "the document did not get the focus back"

chord e d c      # l: dots 1-2-3
chord e          # a
chord v          # the blank key
chord space      # the space bar types nothing now
poll 30 text_is "la " || fail "the new keys typed '$(probe text)'"
# The keyboard check: all seven keys arrive from X; the letters are not tried.
probe command 216  # "Probar teclado braille...", the menu's command
probe okbox | grep -q "Pulse a la vez las teclas E D C I K 8 V" || fail "the check asked for other keys"
poll 10 probe focused || fail "the document did not get the focus back for the check"
chord e d c i k 8 v
[ "$(probe dialog 10000)" = "Celdana" ] || fail "the check gave no answer"
probe box | grep -q "Han llegado todas las teclas: E D C I K 8 V." || fail "check: $(probe box)"
xdotool key n
probe nodialog 10000 || fail "the check's answer stayed open"
played_at_least "Afirmativo async" 8 || fail "the check did not sound Afirmativo"
[ "$(probe text)" = "la " ] || fail "the check typed into the text: '$(probe text)'"

close_answering_no
wait_exit 60 || fail "the program did not end"
for line in Punto1=E Punto2=D Punto3=C Punto4=I Punto5=K Punto6=8 Blanco=V; do
  grep -q "^$line"$'\r'"\?$" "$INI" || fail "settings lack $line: $(cat "$INI")"
done
echo "PASS: mirrored keys, window size, one-handed halves, the key set-up and the keyboard check"
