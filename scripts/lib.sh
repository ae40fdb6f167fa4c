# Shared by the scripts: the project root, and set-up on demand.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${REPORTES_BUILD_DIR:-$root/build}"

ensure_setup() {
  local need=0
  command -v cmake >/dev/null || need=1
  command -v ninja >/dev/null || need=1
  command -v pdftotext >/dev/null || need=1
  command -v Xvfb >/dev/null || need=1
  # The screen tests run a window manager on it, as a desktop has.
  command -v openbox >/dev/null || need=1
  command -v xprop >/dev/null || need=1
  [ -f /usr/include/xcb/xcb.h ] || need=1
  [ -n "$(ls /usr/share/qt6/translations/qtbase_es.qm 2>/dev/null)" ] || need=1
  # An independent reader of the fiscal QR images the tests draw.
  command -v zbarimg >/dev/null || need=1
  [ -f /usr/lib/x86_64-linux-gnu/cmake/Qt6/Qt6Config.cmake ] || [ -n "$(ls /usr/lib/*/cmake/Qt6/Qt6Config.cmake 2>/dev/null)" ] || need=1
  [ -f /usr/include/gtest/gtest.h ] || need=1
  [ -f /usr/include/sodium.h ] || need=1
  [ -f /usr/include/qrencode.h ] || need=1
  # The PDF sink: libharu draws the pages, fontconfig finds the font files it embeds.
  [ -f /usr/include/hpdf.h ] || need=1
  [ -f /usr/include/fontconfig/fontconfig.h ] || need=1
  [ -n "$(ls /usr/lib/*/odbc/libsqlite3odbc.so 2>/dev/null)" ] || need=1
  # The mail and FTP test peers run on Debian's own Python, not on whatever python3 is first on PATH.
  /usr/bin/python3 -c 'import aiosmtpd, pyftpdlib' 2>/dev/null || need=1
  # The fuzz targets' short run in the suite.
  command -v clang++ >/dev/null || need=1
  [ -n "$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ] || need=1
  if [ "$need" = 1 ]; then
    "$root/scripts/setup"
  fi
}

configure_and_build() {
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build_dir" -j "$(nproc)" "$@"
}
