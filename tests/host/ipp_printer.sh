#!/usr/bin/env bash
# The network-extension stand-in answering from a real IPP printer: for each case an
# IPP Everywhere printer (ippeveprinter) is started on the loopback address with the case's
# attributes, a scenario of tests/host/ipp is played against its URI (@URI@ in the file),
# and the printer is stopped. Also a URI where nothing listens and a listener that never
# answers, which the library must report as not capable.
#
# ippeveprinter registers itself with DNS-SD and stops without it, so the test runs a
# system message bus and an Avahi daemon of its own (loopback only) while it lasts.
#
# Usage: ipp_printer.sh ZLHOST SCENARIO_FOLDER
set -u
if [ $# -ne 2 ]; then
  echo "usage: ipp_printer.sh ZLHOST SCENARIO_FOLDER" >&2
  exit 2
fi
host=$(realpath "$1")
scenarios=$2
for tool in ippeveprinter avahi-daemon dbus-daemon python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "ipp_printer: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done

# The Avahi daemon runs only as root: elsewhere the test says so and is skipped.
if [ "$(id -u)" -ne 0 ]; then
  echo "ipp_printer: skipped: ippeveprinter needs DNS-SD, and the Avahi daemon that gives it runs only as root (its PID file is under /run)"
  exit 77
fi

work=$(mktemp -d)
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
  pids=()
}
cleanup() {
  stop
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until something accepts connections on the port (at most 10 seconds).
wait_for_port() {
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.1
  done
  echo "ipp_printer: nothing listens on port $1" >&2
  return 1
}

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/bus.sock</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
cat >"$work/avahi.conf" <<'CONF'
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
[publish]
publish-addresses=no
publish-hinfo=no
publish-workstation=no
CONF
bus_pid=$(dbus-daemon --config-file="$work/bus.conf" --fork --print-pid) || exit 1
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/bus.sock
avahi-daemon --no-drop-root --no-chroot --no-rlimits --no-proc-title -f "$work/avahi.conf" >"$work/avahi.log" 2>&1 &
avahi_pid=$!
for _ in $(seq 100); do grep -q "Server startup complete" "$work/avahi.log" && break; sleep 0.1; done
if ! grep -q "Server startup complete" "$work/avahi.log"; then
  echo "ipp_printer: the Avahi daemon did not start:" >&2
  cat "$work/avahi.log" >&2
  kill "$avahi_pid" 2>/dev/null
  exit 1
fi

failed=0
# play CASE SCENARIO URI: plays the scenario against the URI.
play() {
  sed "s|@URI@|$3|" "$scenarios/$2" >"$work/$1.zls"
  if (cd "$work" && "$host" run "$1.zls" >"$work/$1.out" 2>&1); then
    echo "ok $1"
  else
    echo "FAIL $1:"
    cat "$work/$1.out"
    failed=1
  fi
}

# printer CASE SCENARIO ATTRIBUTES: an ippeveprinter with the attributes (ippserver "ATTR"
# lines) for the case.
printer() {
  local name=$1 scenario=$2 attributes=$3
  local port
  port=$(free_port)
  printf '%s' "$attributes" >"$work/$name.conf"
  mkdir -p "$work/$name.spool"
  ippeveprinter -n localhost -p "$port" -d "$work/$name.spool" -a "$work/$name.conf" "ZL IPP $name" \
    >"$work/$name.log" 2>&1 &
  pids+=($!)
  if wait_for_port "$port"; then
    play "$name" "$scenario" "ipp://localhost:$port/ipp/print"
  else
    cat "$work/$name.log" >&2
    failed=1
  fi
  stop
}

printer full full_equipment.zls 'ATTR keyword media-source-supported main,tray-2,tray-3,by-pass-tray
ATTR keyword sides-supported one-sided,two-sided-long-edge,two-sided-short-edge
ATTR enum finishings-supported 3,4,5
ATTR integer job-password-supported 4
'
printer plain plain.zls 'ATTR keyword media-source-supported auto,main,by-pass-tray
ATTR keyword sides-supported one-sided
'

# Nothing listens on a port that was free a moment ago.
play unreachable unreachable.zls "ipp://127.0.0.1:$(free_port)/ipp/print"

# A listener that takes the connection and never answers.
silent_port=$(free_port)
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(8); time.sleep(600)' "$silent_port" &
pids+=($!)
wait_for_port "$silent_port" && play silent unreachable.zls "ipp://127.0.0.1:$silent_port/ipp/print"
stop

# A listener that sends a valid response's header at once and its body one byte every
# 50 ms, counting the requests it takes in trickle.count: the printer is asked once for
# both openings.
trickle_port=$(free_port)
python3 -c 'import socket, struct, sys, threading, time
def attribute(tag, name, value):
    return struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value
body = (struct.pack(">BBHI", 2, 0, 0, 1) + b"\x01" + attribute(0x47, b"attributes-charset", b"utf-8") +
        attribute(0x48, b"attributes-natural-language", b"en") + b"\x04" +
        attribute(0x41, b"printer-info", b"a printer that takes its time " * 5) + b"\x03")
header = b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: %d\r\n\r\n" % len(body)
taken = 0
lock = threading.Lock()
def serve(connection):
    global taken
    try:
        if not connection.recv(65536):  # the probe that waits for the port
            return
        with lock:
            taken += 1
            open(sys.argv[2], "w").write(str(taken))
        connection.send(header)
        for byte in body:
            connection.send(bytes([byte])); time.sleep(0.05)
    except OSError:
        pass
    finally:
        connection.close()
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(8)
while True:
    threading.Thread(target=serve, args=(s.accept()[0],), daemon=True).start()' "$trickle_port" "$work/trickle.count" &
pids+=($!)
if wait_for_port "$trickle_port"; then
  rm -f "$work/trickle.count"
  play trickle trickle.zls "ipp://127.0.0.1:$trickle_port/ipp/print"
  if [ "$(cat "$work/trickle.count" 2>/dev/null)" != 1 ]; then
    echo "FAIL trickle: the printer was asked $(cat "$work/trickle.count" 2>/dev/null || echo 0) times, not once"
    failed=1
  fi
fi
stop

kill "$avahi_pid" 2>/dev/null
wait "$avahi_pid" 2>/dev/null
exit $failed
