#!/usr/bin/env bash
# Embossing on a printer of the system: a CUPS queue, as Wine shows every
# CUPS queue as a Windows printer. The test runs its own CUPS scheduler (its
# own configuration folder and port; the machine's cupsd and /etc/cups are
# never used), adds a raw queue "Emb" whose device is a loopback socket, and
# captures what reaches that socket with socat. From the real window, Ctrl+3
# asks for the printer and the cell code the first time, then sends the
# document's braille pages; the captured bytes must be exactly those pages.
#
# How Wine finds this scheduler: Wine's spooler loads libcups (Debian
# libcups2) at run time in the program's own process, and libcups reads the
# server from the CUPS_SERVER environment variable, so the program is started
# with CUPS_SERVER=127.0.0.1:<port>. (A client.conf in a folder named by
# CUPS_SERVERROOT would do as well; the variable is simpler and touches no
# file.) Wine adds the queues it finds to the prefix's printers each time a
# program loads its spooler, so a queue added while the prefix exists shows.
source "$(dirname "$0")/e2e_lib.sh"

CUPS_DIR=$E2E_DIR/cups
CUPSD_PID=""
SOCAT_PID=""
cleanup_printing() {
  [ -n "$SOCAT_PID" ] && kill "$SOCAT_PID" 2>/dev/null || true
  if [ -n "$CUPSD_PID" ]; then
    kill "$CUPSD_PID" 2>/dev/null || true
    wait "$CUPSD_PID" 2>/dev/null || true
  fi
  e2e_cleanup
}
trap cleanup_printing EXIT

# A loopback port nothing listens on, from a range the system does not hand
# out to outgoing connections.
free_port() {
  local port
  for _ in $(seq 100); do
    port=$((20000 + RANDOM % 12000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || {
      echo "$port"
      return 0
    }
  done
  return 1
}

CUPS_PORT=$(free_port) || fail "no free port for the scheduler"
EMB_PORT=$(free_port) || fail "no free port for the embosser"
[ "$CUPS_PORT" != "$EMB_PORT" ] || EMB_PORT=$((CUPS_PORT + 1))

# The scheduler's own folders and configuration. Run as root it must name an
# unprivileged user for its filters and backends (Debian's "lp"); otherwise
# it runs them as the user it runs as. Its administrators' group must differ
# from that user's group.
mkdir -p "$CUPS_DIR"/{root,spool,cache,state,log,tmp}
if [ "$(id -u)" -eq 0 ]; then cups_user=lp cups_group=lp; else cups_user=$(id -un) cups_group=$(id -gn); fi
cups_admins=root
[ "$cups_group" != root ] || cups_admins=lp
cat >"$CUPS_DIR/root/cupsd.conf" <<EOF
Listen 127.0.0.1:$CUPS_PORT
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow from 127.0.0.1
</Location>
<Location /admin>
  Order allow,deny
  Allow from 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$CUPS_DIR/root/cups-files.conf" <<EOF
ServerRoot $CUPS_DIR/root
RequestRoot $CUPS_DIR/spool
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
TempDir $CUPS_DIR/tmp
AccessLog $CUPS_DIR/log/access_log
ErrorLog $CUPS_DIR/log/error_log
PageLog $CUPS_DIR/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
Printcap $CUPS_DIR/state/printcap
User $cups_user
Group $cups_group
SystemGroup $cups_admins
EOF
# The backend, run as that user, reads the job from the spool folder: the
# test's folder (private, from mktemp) must let it through.
chmod 711 "$E2E_DIR"
chmod -R a+rX "$CUPS_DIR"
chmod a+rwx "$CUPS_DIR/tmp" "$CUPS_DIR/spool"
/usr/sbin/cupsd -f -c "$CUPS_DIR/root/cupsd.conf" -s "$CUPS_DIR/root/cups-files.conf" \
  >"$CUPS_DIR/log/cupsd.out" 2>&1 &
CUPSD_PID=$!
export CUPS_SERVER=127.0.0.1:$CUPS_PORT
# lpstat -r answers 0 whether or not the scheduler runs: its words tell.
scheduler_runs() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
poll 20 scheduler_runs || fail "the test's CUPS scheduler did not start: $(cat "$CUPS_DIR/log/cupsd.out")"
# (lpadmin warns that raw queues are deprecated; they still work in CUPS 2.4.)
lpadmin -p Emb -E -v "socket://127.0.0.1:$EMB_PORT" -m raw 2>"$CUPS_DIR/log/lpadmin.err" ||
  fail "lpadmin could not add the raw queue: $(cat "$CUPS_DIR/log/lpadmin.err")"

# What the scheduler knows of its jobs, for a failure's message.
cups_state() {
  printf 'jobs: %s\nscheduler log:\n%s' "$(lpstat -W all -o 2>&1)" "$(tail -n 20 "$CUPS_DIR/log/error_log" 2>&1)"
}

# The embosser: whatever reaches the queue's socket, in a file.
capture_job() {
  rm -f "$E2E_DIR/job.bin"
  socat -u "TCP-LISTEN:$EMB_PORT,bind=127.0.0.1,reuseaddr" "OPEN:$E2E_DIR/job.bin,creat" &
  SOCAT_PID=$!
}

# Chooses the item $1 in the choice dialog whose caption starts with $2.
choose() {
  local item=$1 caption=$2 items index
  probe dialogtitled "$caption" 20000 || fail "no dialog '$caption'"
  items=$(probe listitems) || fail "the dialog '$caption' shows no list"
  index=$(sed 's/^\* //' <<<"$items" | grep -nxF "$item" | cut -d: -f1 | sed -n 1p)
  [ -n "$index" ] || fail "'$item' is not in the list: $items"
  [[ $items == '* '* ]] || fail "the list does not start on its first item: $items"
  for _ in $(seq 2 "$index"); do xdotool key Down; done
  xdotool key Return
  # What follows (the next question, the job's message) is a dialog with
  # another caption, which the caller waits for.
}

# Two paragraphs; the second is long enough for a second line.
printf 'Hola.\r\nUn texto de prueba para la impresora braille del sistema.\r\n' >"$E2E_DIR/carta.txt"
# Its pages in North American Braille ASCII, written here by hand: each
# paragraph indented two cells, the capital sign ".", the full stop "'",
# lines of at most 40 cells, CR LF, a form feed after the page.
EXPECTED_BRF=$(printf "  .HOLA'\r\n  .UN TEXTO DE PRUEBA PARA LA IMPRESORA\r\nBRAILLE DEL SISTEMA'\r\n\f")

cd "$E2E_DIR"
capture_job
start_celdana carta.txt
wait_ready "carta.txt - Celdana"
xdotool key ctrl+3
choose Emb "Impresora braille"
choose "Braille ASCII norteamericano (el de los archivos BRF)" "Código de las celdas"
shown=$(probe okbox 30000) || fail "no box after the job"
[ "$shown" = "$(printf 'Celdana\n1 p\xe1gina enviada a Emb.')" ] || fail "the job showed '$shown'"
poll 30 test -s "$E2E_DIR/job.bin" || fail "nothing reached the embosser's socket; $(cups_state)"
poll 10 cmp -s "$E2E_DIR/job.bin" <(printf '%s' "$EXPECTED_BRF") ||
  fail "the embosser got: $(od -c "$E2E_DIR/job.bin" | head -8)"
wait "$SOCAT_PID" 2>/dev/null || true
SOCAT_PID=""

# The second job goes to the remembered printer without a question.
capture_job
poll 10 probe focused || fail "the document did not get the focus back"
xdotool key ctrl+3
shown=$(probe okbox 30000) || fail "no box after the second job"
[ "$shown" = "$(printf 'Celdana\n1 p\xe1gina enviada a Emb.')" ] || fail "the second job showed '$shown'"
poll 30 cmp -s "$E2E_DIR/job.bin" <(printf '%s' "$EXPECTED_BRF") ||
  fail "the second job gave: $(od -c "$E2E_DIR/job.bin" | head -8)"

probe close
wait_exit 60 || fail "the program did not end after closing"
grep -q '^Nombre=Emb' "$E2E_DIR/celdana.ini" || fail "the printer was not remembered: $(cat "$E2E_DIR/celdana.ini")"
[ "$(cat "$E2E_DIR/carta.txt")" = "$(printf 'Hola.\r\nUn texto de prueba para la impresora braille del sistema.\r\n')" ] ||
  fail "the document changed"
echo "PASS: two raw jobs reached the CUPS queue byte for byte"
