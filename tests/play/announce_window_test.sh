#!/usr/bin/env bash
# The boards' announcements on a real display with an accessibility bus, as a screen reader has.
set -euo pipefail
[[ -n "${DISPLAY:-}" ]] || exit 77
source "$TR_SOURCE_DIR/tests/system/atspi_bus.sh"
start_atspi_bus
trap stop_atspi_bus EXIT
QT_QPA_PLATFORM=xcb "$TR_BUILD_DIR/tests/test_board_announce"
