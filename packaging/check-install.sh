#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop finds there: the files at their
# places, the icon sizes, the names that tie the files together, and both freedesktop validators.
# check-install.sh <cmake> <build folder> <project version>
set -euo pipefail
cmake=$1 build=$2 version=$3
id=example.ostrel.Veskar
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

echec() { echo "FAIL: $*" >&2; exit 1; }
present() { [ -s "$prefix/$1" ] || echec "$1 is not installed"; }
# Prints a PNG's width x height, read from its header, or fails if the file is no PNG.
taille_png() {
  local o
  o=($(od -An -v -tu1 -N24 "$1"))
  [ "${o[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || echec "$1 is not a PNG"
  echo "$(( (o[16] << 24) | (o[17] << 16) | (o[18] << 8) | o[19] ))x$(( (o[20] << 24) | (o[21] << 16) | (o[22] << 8) | o[23] ))"
}

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
[ -x "$prefix/bin/veskar" ] || echec "bin/veskar is not installed as a program"
present "$desktop"
present "$metainfo"
present "share/icons/hicolor/scalable/apps/$id.svg"
for n in 16 22 24 32 48 64 128 256; do
  png=share/icons/hicolor/${n}x${n}/apps/$id.png
  present "$png"
  t=$(taille_png "$prefix/$png")
  [ "$t" = "${n}x${n}" ] || echec "$png is $t"
done

for doc in README.md DATA.md copyright; do present "share/doc/veskar/$doc"; done
present share/man/man1/veskar.1.gz

# The entry must start the installed program and name the installed icon.
programme=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/$desktop")
[ -x "$prefix/bin/$programme" ] || echec "Exec=$programme is not an installed program"
icone=$(sed -n 's/^Icon=//p' "$prefix/$desktop")
[ -s "$prefix/share/icons/hicolor/scalable/apps/$icone.svg" ] || echec "Icon=$icone is not an installed icon"

# The metadata must launch the installed entry, show installed screenshots and know this version.
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" ||
  echec "the metainfo does not launch $id.desktop"
captures=$(grep -o 'https://ostrel.example/veskar/captures/[^<]*\.png' "$prefix/$metainfo" | sed 's|.*/||')
[ -n "$captures" ] || echec "the metainfo shows no screenshot"
for c in $captures; do
  present "share/veskar/captures/$c"
  taille_png "$prefix/share/veskar/captures/$c" > /dev/null
done
derniere=$(grep -o '<release version="[^"]*"' "$prefix/$metainfo" | head -n 1 | cut -d '"' -f 2)
[ "$derniere" = "$version" ] || echec "the newest release in the metainfo is $derniere, the project is $version"

# desktop-file-validate only fails on errors; its warnings count too. Its hints are advice.
sortie=$(desktop-file-validate "$prefix/$desktop") || echec "desktop-file-validate: $sortie"
echo "$sortie"
if grep -q ': warning: ' <<< "$sortie"; then echec "desktop-file-validate warns"; fi
appstreamcli validate --no-net --pedantic "$prefix/$metainfo" || echec "appstreamcli validate failed"
