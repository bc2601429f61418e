# An accessibility bus as a desktop session has one, for tests that read what a screen reader
# would. Sourced by a test script: the script runs again inside a D-Bus session of its own, in
# which this starts the AT-SPI bus and waits until it answers. Qt then talks to it.
if [[ -z "${TR_ATSPI_SESSION:-}" ]]; then
    command -v dbus-run-session >/dev/null || { echo "no dbus-run-session: skipped"; exit 77; }
    [[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "no AT-SPI bus launcher: skipped"; exit 77; }
    TR_ATSPI_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
ATSPI_PID=""
stop_atspi_bus() {
    if [[ -n "$ATSPI_PID" ]]; then kill "$ATSPI_PID" 2>/dev/null || true; wait "$ATSPI_PID" 2>/dev/null || true; fi
}
start_atspi_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    ATSPI_PID=$!
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 \
            && return 0
        sleep 0.1
    done
    echo "the AT-SPI bus did not come up" >&2
    return 1
}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
