#!/usr/bin/env bash
# Renews docs/flatbutton.png: the flat-button demo form on a virtual X screen.
# Run after a build in ./build (needs xvfb and imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
demo=build/tests/controls/flatbutton_demo
xvfb-run -a -s '-screen 0 640x480x24' sh -c "
    $demo & pid=\$!
    sleep 2
    import -window root -crop 505x150+0+0 +repage docs/flatbutton.png
    kill \$pid"
echo "docs/flatbutton.png written"
