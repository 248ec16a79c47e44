# Sourced by the package tests: builds the Debian package of the build tree $1 into a
# temporary folder removed on exit, and sets `root` (that folder) and `deb` (the package).
build=$(cd "$1" && pwd)
root=$(mktemp -d "${TMPDIR:-/tmp}/elemix-package.XXXXXX")
trap 'rm -rf "$root"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$root/package" >"$root/cpack.log" 2>&1; then
    cat "$root/cpack.log"
    exit 1
fi
deb=$(ls "$root"/package/*.deb)
