#!/usr/bin/env bash
# The real program and the test window on a virtual X screen with an empty
# home: the window appears at its size and without decorations, draws more
# than one colour, ends with 0 when closed; the test page's bridge calls are
# answered and its local storage survives a restart; without any display the
# program stops with 101 and its message.
# usage: fumaca.sh <program> <test window> <closer>
set -euo pipefail
programa=$1
janela_teste=$2
fechar=$3
titulo="Tavrel Account Recovery"
trabalho=$(mktemp -d)
pid_x=""
pid_prog=""

falhar() {
  echo "FALHOU: $*" >&2
  for f in "$trabalho"/*.err; do [ -s "$f" ] && { echo "--- $f" >&2; tail -20 "$f" >&2; }; done
  exit 1
}

# Waits up to 30 s for a visible window with exactly this title and prints its
# id; fails with the first text if the process ends first, the second on time-out.
esperar_janela() {
  local titulo_janela=$1 pid=$2 terminou=$3 sem_janela=$4 achada=""
  for _ in $(seq 300); do
    achada=$(xdotool search --onlyvisible --name "^$titulo_janela\$" 2>/dev/null | head -1 || true)
    [ -n "$achada" ] && break
    kill -0 "$pid" 2>/dev/null || falhar "$terminou"
    sleep 0.1
  done
  [ -n "$achada" ] || falhar "$sem_janela"
  echo "$achada"
}

limpar() {
  [ -n "$pid_prog" ] && kill "$pid_prog" 2>/dev/null || true
  [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null || true
  rm -rf "$trabalho"
}
trap limpar EXIT

# Without any display: the fatal stop.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY "$programa" >"$trabalho/sem_tela.out" 2>"$trabalho/sem_tela.err"
codigo=$?
set -e
[ "$codigo" -eq 101 ] || falhar "without a display the exit code is $codigo, not 101"
grep -q "^não foi possível abrir a janela do Tavrel Account Recovery: ." "$trabalho/sem_tela.err" ||
  falhar "without a display the message is: $(cat "$trabalho/sem_tela.err")"

# A virtual screen on a display number of its own choosing.
exec 5>"$trabalho/tela"
Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp >"$trabalho/xvfb.err" 2>&1 &
pid_x=$!
for _ in $(seq 100); do [ -s "$trabalho/tela" ] && break; sleep 0.1; done
[ -s "$trabalho/tela" ] || falhar "Xvfb did not start"
export DISPLAY=":$(head -1 "$trabalho/tela")"

# What a virtual screen without GPU needs; the program itself sets none of it.
mkdir -p "$trabalho/casa"
export HOME="$trabalho/casa"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR WAYLAND_DISPLAY
export WEBKIT_DISABLE_COMPOSITING_MODE=1 LIBGL_ALWAYS_SOFTWARE=1 NO_AT_BRIDGE=1 GDK_BACKEND=x11
# The toolkits' own allocations are not this program's leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$programa" >"$trabalho/programa.out" 2>"$trabalho/programa.err" &
pid_prog=$!
id=$(esperar_janela "$titulo" "$pid_prog" "the program ended before its window appeared" \
  "no window titled '$titulo'")

info=$(xwininfo -id "$id")
largura=$(awk '/Width:/ {print $2}' <<<"$info")
altura=$(awk '/Height:/ {print $2}' <<<"$info")
[ "$largura" = 1280 ] && [ "$altura" = 800 ] || falhar "the window is ${largura}x${altura}"
# Motif hints: flags with the decorations bit set, and no decoration.
xprop -id "$id" _MOTIF_WM_HINTS | grep -q "= 0x2, 0x0," ||
  falhar "the window is decorated: $(xprop -id "$id" _MOTIF_WM_HINTS)"

# The page draws: wait until the screenshot has more than one colour.
cores=0
for _ in $(seq 60); do
  import -window "$id" "$trabalho/janela.png" 2>/dev/null || true
  cores=$(convert "$trabalho/janela.png" -format %k info: 2>/dev/null || echo 0)
  [ "$cores" -gt 1 ] && break
  sleep 0.5
done
[ "$cores" -gt 1 ] || falhar "the window shows $cores colour(s)"

"$fechar" "$id"
set +e
timeout 30 tail --pid="$pid_prog" -f /dev/null
wait "$pid_prog"
codigo=$?
set -e
pid_prog=""
[ "$codigo" -eq 0 ] || falhar "closing the window ended the program with $codigo"

# The test page: two runs with the same home.
relato() {
  set +e
  timeout 60 "$janela_teste" >"$trabalho/teste$1.out" 2>"$trabalho/teste$1.err"
  local c=$?
  set -e
  [ "$c" -eq 0 ] || falhar "test window run $1 ended with $c"
  grep -m1 '^RELATO ' "$trabalho/teste$1.out" | cut -d' ' -f2- ||
    falhar "test window run $1 reported nothing"
}
conferir() {
  python3 -c '
import json, sys
r = json.loads(sys.argv[1])
esperado = {
    "antes": None if sys.argv[2] == "null" else sys.argv[2],
    "eco": {"n": 7, "texto": "olá \"mundo\""},
    "recusa_objeto": {"recusou": {"erro": "senha_errada"}},
    "inexistente": {"recusou": "Command nao_existe not found"},
    "proibida": {"recusou": "window.set_title not allowed"},
    "politica": "recusada",
    "fim": "function",
    "evento": {"arquivos": 26, "lidos": 3, "atual": "/tmp/a.eml"},
    "nova_janela": True,
    "notificacao": "denied",
    "endereco": "tavrel://app/index.html",
}
erros = [f"{k}: {r.get(k)!r} != {v!r}" for k, v in esperado.items() if r.get(k) != v]
if erros:
    sys.exit("\n".join(erros))
' "$1" "$2" || falhar "test page report: $1"
}
conferir "$(relato 1)" null
conferir "$(relato 2)" guardada

# The native save dialog as the screens open it for a new vault: it proposes
# "cofre.tcofre", and accepting it answers the page with the chosen path.
(cd "$HOME" && exec timeout 60 "$janela_teste" dialogo >"$trabalho/dialogo.out" 2>"$trabalho/dialogo.err") &
pid_prog=$!
dialogo=$(esperar_janela "Onde criar o cofre" "$pid_prog" \
  "the test window ended before its dialog appeared" "no save dialog")
# A key press that lands before the dialog is ready is lost: press again.
for _ in $(seq 10); do
  xdotool windowfocus "$dialogo" 2>/dev/null || break
  sleep 0.5
  xdotool key Return
  for _ in $(seq 20); do
    kill -0 "$pid_prog" 2>/dev/null || break 2
    xwininfo -id "$dialogo" 2>/dev/null | grep -q IsViewable || break 2
    sleep 0.1
  done
done
set +e
wait "$pid_prog"
codigo=$?
set -e
pid_prog=""
[ "$codigo" -eq 0 ] || falhar "the dialog run ended with $codigo"
grep -qx "RELATO {\"caminho\":\"$HOME/cofre.tcofre\"}" "$trabalho/dialogo.out" ||
  falhar "save dialog report: $(cat "$trabalho/dialogo.out")"

echo "janela: ok"
