#!/usr/bin/env bash
# The Debian package as a desktop user's system receives it: the program, the desktop entry that
# puts it in the menu, and its icon in every size the icon theme looks for; the entry passes
# desktop-file-validate without a word and names the packaged program and icon.
#
#   check_package.sh BUILD_DIR
set -euo pipefail

build=$1
app_id=io.sorn.Voice
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*" >&2
  exit 1
}

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

listing=$(dpkg-deb -c "$deb")
expected=(
  ./usr/bin/sorn-voice
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 24 32 48 64 128 256 512; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -qE " ${path//./\\.}\$" <<<"$listing" || fail "not in the package: $path"
done
grep -qE '^-rwxr-xr-x .* \./usr/bin/sorn-voice$' <<<"$listing" || fail "the program is not executable"

depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libwebkit2gtk-4.1-0' <<<"$depends" || fail "Depends lacks the webview library: $depends"

dpkg-deb -x "$deb" "$work/root"
entry="$work/root/usr/share/applications/$app_id.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refused the entry: $report"
[ -z "$report" ] || fail "desktop-file-validate had remarks: $report"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Exec)" = sorn-voice ] || fail "Exec is not the packaged program: $(value Exec)"
[ "$(value Icon)" = "$app_id" ] || fail "Icon is not the packaged icon: $(value Icon)"
[ "$(value StartupWMClass)" = "$app_id" ] || fail "StartupWMClass: $(value StartupWMClass)"
identify_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }
for size in 16 24 32 48 64 128 256 512; do
  icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ "$(identify_size "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done
echo "package ok: $(basename "$deb")"
