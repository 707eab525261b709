#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it as a user gets it: lintian, the files
# at their Debian places, the version and the dependencies; then installs it with apt-get, starts
# the installed program on a virtual X display up to its start screen, purges it and checks that
# nothing of it is left. It changes the machine's installed packages (through sudo if not root),
# which is why scripts/test runs it rather than ctest.
# check-deb.sh <build folder>
set -euo pipefail
echec() { echo "FAIL: $*" >&2; exit 1; }
id=example.ostrel.Veskar

# Run by xvfb-run below: starts the installed program and waits for its start screen.
# check-deb.sh --ecran <Depends field>
if [ "${1:-}" = --ecran ]; then
  depends=$2
  journal=$(mktemp)
  (cd / && exec env -u QT_QPA_PLATFORM veskar > "$journal" 2>&1) &
  pid=$!
  trap 'kill "$pid" 2> /dev/null; wait "$pid" 2> /dev/null || true; rm -f "$journal"' EXIT
  # The start screen's title is "Ostrel"; xdotool's criteria are or-ed unless --all.
  fenetre=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Ostrel$' | head -n 1) ||
    { cat "$journal" >&2; echec "the installed veskar showed no start screen within 30 s"; }
  [ "$(readlink "/proc/$pid/exe")" = /usr/bin/veskar ] || echec "the window is not the installed /usr/bin/veskar's"
  classe=$(xprop -id "$fenetre" WM_CLASS)
  [[ $classe == *'"veskar", "Veskar"'* ]] || echec "the start screen's WM_CLASS is not veskar's: $classe"
  icone=$(xprop -id "$fenetre" _NET_WM_ICON)
  [[ $icone == *'Icon ('* ]] || echec "the start screen has no icon"

  # What the program loads without linking to it, as the start screen is shown: its owners must be
  # direct dependencies of the package, or a fresh machine would start Veskar without them.
  charges=$(awk '{print $6}' "/proc/$pid/maps" | grep -E '^/usr/(share/fonts|share/qt6/translations|lib/.*/qt6/plugins)/' | sort -u)
  grep -q '/qtbase_fr\.qm$' <<< "$charges" || echec "Qt's French catalogue was not loaded"
  grep -q '/Liberation[A-Za-z]*-[A-Za-z]*\.ttf$' <<< "$charges" || echec "no Liberation font was loaded"
  for f in $charges; do
    p=$(dpkg-query -S "$f" | cut -d : -f 1)
    grep -Eq "(^|[ ,|])$p( |,|$)" <<< "$depends" || echec "$f comes from $p, which the package does not depend on"
  done
  echo "start screen shown by /usr/bin/veskar, with its icon; loaded beside its libraries: $(xargs -n 1 basename <<< "$charges" | tr '\n' ' ')"
  exit 0
fi

build=$(realpath "$1")
moi=$(realpath "$0")
source=$(dirname "$(dirname "$moi")")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || echec "no project version in $build/CMakeCache.txt"
arch=$(dpkg --print-architecture)
deb=$build/veskar_${version}_${arch}.deb

contenu=$(mktemp -d)
trap 'rm -rf "$contenu"' EXIT

rm -f "$deb"
cmake --build "$build" --target veskar_deb > "$contenu/cpack.log" 2>&1 || { cat "$contenu/cpack.log" >&2; echec "cpack failed"; }
[ -s "$deb" ] || echec "cpack made no $(basename "$deb")"

# Errors and warnings fail; lintian's informational notes are shown (the README explains them).
lintian_ok=1
sortie=$(lintian --fail-on error,warning -I "$deb" 2>&1) || lintian_ok=0
grep -v '^running with root privileges' <<< "$sortie" || true
[ $lintian_ok = 1 ] || echec "lintian reports an error or a warning"

champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = veskar ] || echec "the package is named $(champ Package)"
[ "$(champ Version)" = "$version" ] || echec "the package's version is $(champ Version), the project's $version"
[ "$(champ Architecture)" = "$arch" ] || echec "the package is for $(champ Architecture)"
for c in Maintainer Section Priority Homepage Description; do
  [ -n "$(champ $c)" ] || echec "the control file has no $c"
done

# Dependencies: the shared libraries shlibdeps found, plus what the program loads without linking
# to it; never a build or test tool.
depends=$(champ Depends)
chargees=(qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 fonts-liberation fonts-dejavu-core)
for p in "${chargees[@]}" libqt6widgets6 libqt6svg6; do
  grep -Eq "(^|, )$p( |,|$)" <<< "$depends" || echec "the package does not depend on $p"
done
for p in $(sed 's/([^)]*)//g; s/[,|]/ /g' <<< "$depends"); do
  case " ${chargees[*]} " in *" $p "*) continue ;; esac
  [[ $p == lib* && $p != *-dev && $p != *-dbg ]] || echec "the package depends on $p, which the program does not load"
done

# Contents: every file at its Debian place, and nothing anywhere else.
dpkg-deb -x "$deb" "$contenu/deb"
fichiers=$(cd "$contenu/deb" && find . ! -type d | sed 's|^\./|/|' | sort)
attendus=(
  /usr/bin/veskar
  "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  /usr/share/man/man1/veskar.1.gz
  /usr/share/doc/veskar/README.md /usr/share/doc/veskar/DATA.md
  /usr/share/doc/veskar/copyright /usr/share/doc/veskar/changelog.gz
)
for n in 16 22 24 32 48 64 128 256; do attendus+=("/usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done
for f in "${attendus[@]}"; do
  grep -qx "$f" <<< "$fichiers" || echec "$f is not in the package"
done
ailleurs=$(grep -Ev "^/usr/(bin/veskar|share/(applications|metainfo|icons/hicolor|man/man1|doc/veskar|veskar)/)" <<< "$fichiers" || true)
[ -z "$ailleurs" ] || echec "the package installs files elsewhere: $ailleurs"
[[ $(file "$contenu/deb/usr/bin/veskar") == *ELF*", stripped"* ]] || echec "/usr/bin/veskar is not a stripped program"
for doc in README.md DATA.md; do
  cmp -s "$source/$doc" "$contenu/deb/usr/share/doc/veskar/$doc" || echec "the package's $doc differs from the project's"
done
[[ $(zcat "$contenu/deb/usr/share/doc/veskar/changelog.gz" | sed -n 1p) == "veskar ($version) "* ]] ||
  echec "the newest entry of packaging/debian/changelog is not version $version"
[[ $(zcat "$contenu/deb/usr/share/man/man1/veskar.1.gz" | sed -n '/^\.TH /p') == *"\"Veskar $version\""* ]] ||
  echec "the manual page does not name version $version"

# The copyright file: machine-readable, with the licence the program shows and the attribution the
# Open Government Licence - Canada asks for.
copyright=$contenu/deb/usr/share/doc/veskar/copyright
[ "$(sed -n 1p "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
  echec "the copyright file is not in the machine-readable format"
mention=$(grep -o '"© Ostrel[^"]*"' "$source/screens/ostrel.h" | tr -d '"')
[ -n "$mention" ] || echec "no legal line found in screens/ostrel.h"
grep -qF "$mention" "$copyright" || echec "the copyright file does not state the program's licence: $mention"
grep -qF 'Contains information licensed under the Open Government Licence – Canada.' "$copyright" ||
  echec "the copyright file lacks the Open Government Licence – Canada attribution"

# Install, start, purge. Another apt-get may hold dpkg's lock for a while: wait for it.
etat() { dpkg-query -W -f='${db:Status-Status}' veskar 2> /dev/null || true; }
case "$(etat)" in "" | not-installed) ;; *) echec "veskar is already installed here: purge it first" ;; esac
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
apt() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@" > "$contenu/apt.log" 2>&1 ||
  { cat "$contenu/apt.log" >&2; echec "apt-get $*"; }; }
trap 'case "$(etat)" in "" | not-installed) ;; *) apt purge veskar ;; esac; rm -rf "$contenu"' EXIT
apt install "$deb"
[ "$(etat)" = installed ] || echec "apt-get install left veskar $(etat)"
[ "$(command -v veskar)" = /usr/bin/veskar ] || echec "veskar is not the installed /usr/bin/veskar"
[ -s "/usr/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "/usr/share/applications/$id.desktop").svg" ] ||
  echec "the installed menu entry names no installed icon"
xvfb-run -a -s '-screen 0 1280x1024x24' "$moi" --ecran "$depends"

apt purge veskar
[ "$(etat)" = "" ] || [ "$(etat)" = not-installed ] || echec "apt-get purge left veskar $(etat)"
for f in $fichiers; do
  [ ! -e "$f" ] || echec "$f is left after apt-get purge"
done
for d in /usr/share/doc/veskar /usr/share/veskar; do
  [ ! -e "$d" ] || echec "$d is left after apt-get purge"
done
echo "veskar_${version}_${arch}.deb: lintian clean, contents checked, installed, started, purged"
