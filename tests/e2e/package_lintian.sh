#!/usr/bin/env bash
# Debian's package checker on the game's package: no error may be reported (warnings
# and information tags are printed for a person to read).
#
#   package_lintian.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/package_build.sh"
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" || status=$?
if [ "$status" -ne 0 ]; then
    echo "lintian reports errors on $(basename "$deb")"
    exit 1
fi
echo "lintian reports no errors on $(basename "$deb")"
