#!/usr/bin/env bash
# Builds a static Qt for Windows from Debian's source package into the folder given, unless it is there already.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$1
work=$prefix.work
toolchain=$PWD/cmake/MinGW.cmake

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock" # Several checkouts share the folder.
flock 9

# Written last, so an interrupted build does not count; nor does one made in another way or for another moc.
recipe=$({ cat scripts/windows-qt.sh "$toolchain"; qmake6 -query QT_VERSION; } | sha256sum)
[[ $(cat "$prefix/recipe" 2>/dev/null) != "$recipe" ]] || exit 0

echo "Building Qt for Windows into $prefix. This is done once, and needs 3 GB meanwhile."
rm -rf "$prefix" "$work"
mkdir -p "$work"/{sources,lists/partial}
cd "$work"

# Debian does not list source packages by default. A private copy of apt's sources does, and the system's stay as they are.
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ ! -f $file ]] || sed -E '/^deb-src/d; s/^deb\s/deb-src /; s/^Types:.*/Types: deb-src/' "$file" >"sources/${file##*/}"
done
apt=(apt-get -q -o Acquire::Retries=3 -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/sources"
    -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work")
"${apt[@]}" update
"${apt[@]}" source qt6-base
mv qt6-base-*/ qt

# Without Direct2D, Qt 6.4 leaves out its DirectWrite sources but not the calls to them.
sed -i 's/QT_FEATURE_direct2d AND QT_FEATURE_directwrite/QT_FEATURE_directwrite/' qt/src/gui/CMakeLists.txt
sed -i 's/QT_CONFIG(direct2d)/QT_CONFIG(directwrite)/' qt/src/gui/text/windows/qwindowsfontdatabase{,base}.cpp

# A PDF file's text names each glyph by the first character that maps to it. Where a face draws a radical and its
# ideograph with one glyph, as Noto Sans CJK does for 車 and ⾞, that is the radical, and a search for 車 finds nothing.
# Let an ideograph (U+3400 on) take the glyph's name from a radical (U+2E80 to U+2FDF).
subset=qt/src/gui/text/qfontsubset.cpp
sed -i 's/if (idx >= 0 && !reverseMap.at(idx))/if (idx >= 0 \&\& (!reverseMap.at(idx) || (reverseMap.at(idx) < 0x2fe0 \&\& reverseMap.at(idx) >= 0x2e80 \&\& uc >= 0x3400)))/' $subset
grep -q 0x2e80 $subset

# Tavrik uses none of these features, and Debian's source lacks what tabletevent needs.
cmake -S qt -B build -G Ninja --toolchain "$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DINPUT_opengl=no \
    -DFEATURE_{icu,dbus,sql,xml,concurrent,opengl,dynamicgl,vulkan,direct2d,tabletevent}=OFF \
    -DFEATURE_{openssl,schannel,pkg_config,jpeg,gif}=OFF
cmake --build build
cmake --install build >/dev/null

rm -rf "$work"
echo "$recipe" >"$prefix/recipe"
