#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop needs: the programs, the
# template board, the icon at the usual sizes, a valid desktop entry that opens our board files,
# and a well-formed MIME file that gives *.mrl and *.brd their types.
#   check_install.sh BUILD_DIR SCRATCH_PREFIX
set -eu
build=$1
root=$2
rm -rf "$root"
cmake --install "$build" --prefix "$root" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }

for file in bin/marelune bin/marelune-cli share/marelune/template.mrl \
            share/applications/marelune.desktop share/mime/packages/marelune.xml \
            share/icons/hicolor/scalable/apps/marelune.svg; do
    [ -e "$root/$file" ] || fail "$file missing"
done
for size in 16 24 32 48 64 128 256; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/marelune.png"
    [ -s "$icon" ] || fail "${size}x${size} icon missing"
done

desktop="$root/share/applications/marelune.desktop"
desktop-file-validate "$desktop"
grep -q '^MimeType=.*application/x-marelune;' "$desktop" || fail "the desktop entry does not open .mrl files"
grep -q '^Exec=marelune %f$' "$desktop" || fail "the desktop entry does not pass the file"

mime="$root/share/mime/packages/marelune.xml"
xmllint --noout "$mime"
glob() {
    xmllint --xpath "string(//*[local-name()='mime-type'][*[local-name()='glob'][@pattern='$1']]/@type)" "$mime"
}
[ "$(glob '*.mrl')" = application/x-marelune ] || fail "*.mrl is not application/x-marelune"
[ -n "$(glob '*.brd')" ] || fail "*.brd has no type"

# The installed command-line program runs on the installed template.
"$root/bin/marelune-cli" info "$root/share/marelune/template.mrl" >/dev/null || fail "marelune-cli cannot read the template"
echo "install: ok"
