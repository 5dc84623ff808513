# What scripts/check-windows-installers checks with: the facts it checks
# against, read from the build; reading Windows' files and registry; running
# under Wine on copies of a machine; and the checks, each a function that
# prints what it found and returns whether it holds (run through check).
# Sourced, not run, after scripts/lib/checks.bash and scripts/lib/project.bash,
# with repo (the source tree), tree (the build tree of the preset
# windows-cross) and folder (the unpacked zip's folder) set; zip too for the
# checks of the folder:
#   . scripts/lib/installers.bash
# The variables it sets are for the scripts that source this file, and those
# it reads are theirs and of the libraries they source:
# shellcheck disable=SC2034,SC2154
# ---------------------------------------------------------------------------
# The facts checked against

zip_limit=$((13 * 1000 * 1000))
# The supportedOS of Windows 10 and 11 in an application manifest.
windows10_id='{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}'
old_version=0.0.1
# The rest as the build set them (cmake/Programs.cmake, cmake/Packaging.cmake).
licence=$(project_fact ZORVIK_LICENSE)
version=$(package_fact "$tree" CPACK_PACKAGE_VERSION)
product_name=$(package_fact "$tree" CPACK_NSIS_PACKAGE_NAME)
vendor=$(package_fact "$tree" CPACK_PACKAGE_VENDOR)
# Only the plugin types that the programs load (WINEDEBUG=+loaddll): the
# platform plugin and the Windows style, without which the controls take the
# classic look.
plugin_types=$(package_fact "$tree" CPACK_ZORVIK_PLUGIN_TYPES)
# Where both packages install: the folder under Program Files.
installed="C:\\Program Files\\$(package_fact "$tree" CPACK_PACKAGE_INSTALL_DIRECTORY)"
# The Add/Remove Programs entries, and the installer's; its uninstaller, in
# the folder it installs into.
uninstall_root="HKLM\\$(package_fact "$tree" CPACK_ZORVIK_UNINSTALL_ROOT)"
installer_entry="$uninstall_root\\$(package_fact "$tree" CPACK_PACKAGE_INSTALL_REGISTRY_KEY)"
uninstaller_file=$(package_fact "$tree" CPACK_NSIS_UNINSTALL_NAME).exe
# The packages, this version's and an older one's, named alike.
package_name=$(package_fact "$tree" CPACK_PACKAGE_NAME)
file_name=$(package_fact "$tree" CPACK_PACKAGE_FILE_NAME)
installer=$tree/$file_name.exe
msi=$tree/$file_name.msi
old_name=${file_name/"$version"/"$old_version"}
old_installer=$tree/older/$old_name.exe
old_msi=$tree/older/$old_name.msi
rebuilt_msi=$tree/rebuilt/$file_name.msi
# The cases run in copies of this machine, made from check-windows's prefix.
machine=$repo/$tree/installers-machine
pristine=$repo/$tree/installers-pristine
drive=$machine/drive_c
common_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"

# ---------------------------------------------------------------------------
# Reading Windows' files and registry

# The version details of a program: NAME=VALUE lines of its string table, and
# its fixed file and product versions as FixedFileVersion, FixedProductVersion.
version_details() { scripts/lib/versiondetails.py "$1"; }
# The value of NAME in NAME=VALUE lines.
detail() { sed -n "s/^$1=//p" <<<"$2"; }
# The application manifest of a program (resource 1 of type 24).
manifest() { wrestool -x --raw --type=24 --name=1 "$1" 2>/dev/null; }
# The target of a shortcut (.lnk), as Windows names it, and its description.
shortcut_target() { lnkinfo "$1" 2>/dev/null | sed -n 's/^\s*Local path\s*:\s*//p' | head -n1; }
shortcut_description() { lnkinfo "$1" 2>/dev/null | sed -n 's/^\s*Description\s*:\s*//p' | head -n1; }
# A value of a registry key; fails when there is none. reg writes in the
# console's code page: under a Russian locale, 866.
reg_value() {
  local out
  out=$(LC_ALL=ru_RU.UTF-8 wine reg query "$1" /v "$2" 2>/dev/null | iconv -f CP866 -t UTF-8 | tr -d '\r') || return 1
  out=$(sed -n "s/^ *$2 *REG_[A-Z_]* *//p" <<<"$out")
  [ -n "$out" ] || return 1
  case $out in 0x*) echo $((out)) ;; *) echo "$out" ;; esac
}
has_key() { wine reg query "$1" >/dev/null 2>&1; }
# The Uninstall entries, one key name a line, sorted.
uninstall_entries() {
  wine reg query "$uninstall_root" 2>/dev/null | tr -d '\r' | sed -n 's/^HKEY_LOCAL_MACHINE\\.*\\Uninstall\\//p' | sort
}
# The Uninstall entries that were not there in BEFORE (uninstall_entries).
entries_since() { comm -13 <(echo "$1") <(uninstall_entries); }
# The files outside Windows' own folder and the temporary ones (where an
# uninstaller runs a copy of itself, which Windows deletes on the next start):
# each folder by its name, each file with its size and its SHA-256, so that a
# file written over under the same name counts as a change.
files_snapshot() {
  (cd "$drive" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
    -o -path './users/*/AppData/Local/Temp' -prune \
    -o -type f -printf '%p %s bytes, sha256 ' -exec sh -c 'sha256sum <"$1" | cut -d" " -f1' sh {} \; \
    -o -print | sort)
}
# Every registry key of the machine and the user, and each of its values (a
# line "[KEY] NAME=DATA", a value written over several lines joined), from the
# files Wine keeps them in (written when its server ends), without the times
# that Wine keeps beside each key and changes by itself. Left out: the keys
# that Windows Installer keeps its registrations in, which Windows has from
# the start and Wine makes at the first MSI (a product's own key in them is
# named by its code); and Wine's own records, which Windows has not: the
# values it writes again at each start of Windows (the display driver's
# date), and the Linux menu entries it made for the shortcuts, which it keeps
# listed when they are gone (Software\Wine\MenuFiles). The files, not `wine
# reg query /s`: that takes about 11 s a hive, and each case takes a snapshot
# before and after.
installer_keys='^\[(Software\\\\(Classes\\\\Installer|Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer)(\\\\(Features|Products|UpgradeCodes|Components|UserData|S-1-5-18))*)\]'
wine_values='\] "DriverDateData"=|^\[Software\\\\Wine\\\\MenuFiles\] '
# Also the values that Wine itself writes again as a program starts, by what
# it finds on the host, not by what the program does: the location of the
# locale (Control Panel\International\Geo, rewritten under another LANG) and
# the monitor's device instance (Wine 10, under the monitors' device class).
# Only these values: any other value a program, a package or a refusal writes
# still counts.
wine_values+='|^\[Control Panel\\\\International\\\\Geo\] "(Name|Nation)"='
wine_values+='|\\\\\{E6F07B5F-EE97-4A90-B076-33F57BF4EAA7\}\\\\[^]]*\] "DeviceInstance"='
registry_snapshot() {
  wineserver -w
  awk '
    FNR == 1 { key = "" }
    pending != "" { sub(/^ +/, ""); $0 = pending $0; pending = "" }
    /^\[/ { sub(/\] [0-9]+$/, "]"); key = $0; print; next }
    key == "" || /^$/ || /^#time=/ { next }
    /\\$/ { pending = substr($0, 1, length($0) - 1); next }
    { print key " " $0 }
  ' "$machine/system.reg" "$machine/user.reg" | grep -Ev "$installer_keys" | grep -Eiv "$wine_values" | sort
}
snapshot() { files_snapshot; registry_snapshot; }
# What AFTER (a snapshot) holds that BEFORE does not, and the reverse.
snapshot_change() {
  diff <(echo "$1") <(echo "$2") | sed -n 's/^> /  added: /p; s/^< /  removed: /p' | head -20
}

# ---------------------------------------------------------------------------
# Running under Wine

# Sets the Windows version that the machine reports (winecfg's names: win10,
# win7, ...).
windows_version() { (unset DISPLAY && wine winecfg -v "$1" && wineserver -w); }
# A fresh copy of the machine, on a Wine server of its own, reporting VERSION
# (win10 unless named) as Windows' version.
# shellcheck disable=SC2120 # VERSION is named by the cases that want another
fresh_machine() {
  WINEPREFIX=$machine wineserver -k 2>/dev/null || true
  rm -rf "$machine"
  cp -a "$pristine" "$machine"
  [ "${1:-win10}" = win10 ] || windows_version "$1"
}
# Runs a Windows program silently (no display) and prints its exit status, as
# it returns: what a deployment script sees.
exit_status() {
  local status=0
  (unset DISPLAY && wine "$@") >/dev/null 2>&1 || status=$?
  echo "$status"
}
# Runs a command line as Add/Remove Programs keeps it ("PROGRAM" ARGUMENTS),
# from a batch file as a deployment script would, and prints its exit status.
command_status() {
  printf '%s\r\nexit /b %%errorlevel%%\r\n' "$1" >"$tree/command.cmd"
  exit_status cmd /c "$(to_windows "$repo/$tree/command.cmd")"
}
# Runs the installer's silent uninstall as Add/Remove Programs keeps it, and
# prints its exit status.
quiet_uninstall() { command_status "$(reg_value "$installer_entry" QuietUninstallString)"; }
# A Windows path of the machine's drive C: as a Linux path.
on_drive() {
  local path=${1#[Cc]:\\}
  echo "$drive/${path//\\//}"
}
# Starts the program FILE (a Windows path) on a display of its own, and waits
# until its window shows (scripts/lib/winerun.py), when it has loaded all it
# uses; fails when it has not after a minute.
start_program() {
  local started=$tree/program-started line unix
  # The Wine server that winepath starts ends first: the program's must start
  # on the program's display, or its window shows on none.
  unix=$(winepath -u "$1" 2>/dev/null) && wineserver -w
  rm -f "$started"
  mkfifo "$started"
  scripts/desktop-session --screen 1024x768x24 scripts/lib/winerun.py start "$unix" >"$started" 2>/dev/null &
  while read -r -t 90 line; do
    [ "$line" = started ] && break
  done <"$started"
  rm -f "$started"
  [ "$line" = started ]
}
stop_programs() { wineserver -k 2>/dev/null || true; }
# Waits (at most 30 s) until nothing runs in the machine but the program
# PROGRAM (- for none) and Windows' own: an installer or uninstaller may go on
# after the process that was started has returned. Fails, printing what still
# runs, when something does after 30 s.
wait_for_others() {
  local pid command busy end=$((SECONDS + 30))
  while ((SECONDS < end)); do
    busy=
    for pid in $(pgrep -f '\.exe'); do
      grep -qzx "WINEPREFIX=$machine" "/proc/$pid/environ" 2>/dev/null || continue
      command=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
      [[ ${command,,} == "c:\\windows\\"* ]] && continue
      [ "$1" != - ] && [[ ${command,,} == *"${1,,}"* ]] && continue
      busy=$command
    done
    [ -z "$busy" ] && return 0
    sleep 0.1
  done
  echo "$busy"
  return 1
}
# Whether the file FILE (a Windows path) is to be deleted when Windows next
# starts.
deleted_on_restart() {
  wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations 2>/dev/null |
    tr -d '\r' | grep -qiF "\\??\\$1\\0"
}

# The end of a check: TEXT when no PROBLEM is given; else the problems, after
# PREFIX, and a failure. verdict TEXT PREFIX [PROBLEM...]
verdict() {
  local text=$1 prefix=$2
  shift 2
  if [ $# -eq 0 ]; then echo "$text"; else echo "$prefix$*"; return 1; fi
}
# Runs the check CHECK ARGS: a function that prints what it found and returns
# whether it holds; reports its verdict.
check() {
  local found
  if found=$("$@"); then ok "$found"; else fail "$found"; fi
}

# ---------------------------------------------------------------------------
# The folder

check_zip_size() {
  local size
  size=$(stat -c %s "$zip")
  echo "the zip: $size bytes, at most $zip_limit"
  [ "$size" -le "$zip_limit" ]
}
check_stripped() {
  local f unstripped=()
  while IFS= read -r -d '' f; do
    "$triple-objdump" -h "$f" | grep -q '\.debug_' && unstripped+=("${f#"$folder"/}")
  done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
  [ ${#unstripped[@]} -eq 0 ] && { echo "every program and DLL is stripped"; return 0; }
  echo "with debug sections: ${unstripped[*]}"
  return 1
}
# The Qt of the folder: Qt6Core.dll's file version (6.8.2.0).
qt_version=$(detail FixedFileVersion "$(version_details "$folder/bin/Qt6Core.dll")")
# The Windows style's plugin: from Qt 6.7 on, one for Windows 10 and 11 both.
if [ "$(printf '%s\n' "$qt_version" 6.7 | sort -V | head -n1)" = 6.7 ]; then
  windows_style=qmodernwindowsstyle.dll
else
  windows_style=qwindowsvistastyle.dll
fi
check_plugins() {
  local types
  types=$(cd "$folder/plugins" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | xargs)
  echo "Qt $qt_version; plugin types: $types (expected: $plugin_types); the Windows style: plugins/styles/$windows_style"
  [ "$types" = "$plugin_types" ] && [ -f "$folder/plugins/styles/$windows_style" ]
}
# What is wrong in the version details DETAILS (NAME=VALUE lines) of a program
# or an installer of this version, one problem a line: none when they name the
# product, the file, the company and the copyright, and give this version.
version_problems() {
  local details=$1 name
  for name in ProductName FileDescription CompanyName LegalCopyright; do
    [ -n "$(detail $name "$details")" ] || echo "no $name"
  done
  for name in FileVersion ProductVersion; do
    [ "$(detail $name "$details")" = "$version" ] || echo "$name is '$(detail $name "$details")', not $version"
  done
  [ "$(detail FixedFileVersion "$details")" = "$version.0" ] ||
    echo "FixedFileVersion is '$(detail FixedFileVersion "$details")', not $version.0"
}
# The version details in a line: name, version, description, copyright.
version_summary() {
  echo "$(detail ProductName "$1") $(detail FileVersion "$1"), «$(detail FileDescription "$1")», $(detail LegalCopyright "$1")"
}
# The version details of the program P: also its fixed product version, its
# file's name, a description in Russian and the licence.
check_version_details() {
  local p=$1 details problems=()
  details=$(version_details "$folder/bin/$p.exe") || { echo "$p.exe has no version details"; return 1; }
  mapfile -t problems < <(version_problems "$details")
  [ "$(detail FixedProductVersion "$details")" = "$version.0" ] ||
    problems+=("FixedProductVersion is '$(detail FixedProductVersion "$details")', not $version.0")
  [ "$(detail OriginalFilename "$details")" = "$p.exe" ] || problems+=("OriginalFilename is '$(detail OriginalFilename "$details")'")
  LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}' <<<"$(detail FileDescription "$details")" || problems+=("FileDescription is not in Russian")
  grep -qF "$licence" <<<"$(detail LegalCopyright "$details")" || problems+=("LegalCopyright names no $licence")
  verdict "$p.exe: $(version_summary "$details")" "$p.exe: " "${problems[@]}"
}
check_descriptions_distinct() {
  local p descriptions=()
  for p in "${programs[@]}"; do
    descriptions+=("$(version_details "$folder/bin/$p.exe" | sed -n 's/^FileDescription=//p')")
  done
  echo "the programs' descriptions: ${descriptions[*]}"
  [ "$(printf '%s\n' "${descriptions[@]}" | sort -u | wc -l)" -eq ${#programs[@]} ]
}
# The manifest of the program P: made for Windows 10, aware of each monitor's
# scale as Qt 6 sets itself.
check_manifest() {
  local p=$1 text
  text=$(manifest "$folder/bin/$p.exe") || text=
  [ -n "$text" ] || { echo "$p.exe has no application manifest"; return 1; }
  grep -qi "supportedOS Id=\"$windows10_id\"" <<<"$text" ||
    { echo "$p.exe: the manifest names no Windows 10 (supportedOS $windows10_id)"; return 1; }
  grep -q '>PerMonitorV2<' <<<"$text" ||
    { echo "$p.exe: the manifest's dpiAwareness is not PerMonitorV2"; return 1; }
  echo "$p.exe: a manifest for Windows 10, dpiAwareness PerMonitorV2"
}
check_licences() {
  local licenses=$folder/licenses dll named problems=()
  cmp -s "$folder/LICENSE.txt" LICENSE || problems+=("no LICENSE.txt as LICENSE")
  cmp -s "$licenses/GPL-3.txt" /usr/share/common-licenses/GPL-3 ||
    problems+=("licenses/GPL-3.txt is not /usr/share/common-licenses/GPL-3")
  if ! grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$licenses/LGPL-3.txt" 2>/dev/null ||
    ! grep -q 'Version 3' "$licenses/LGPL-3.txt"; then
    problems+=("no LGPL-3.0 text in licenses/LGPL-3.txt")
  fi
  if ! grep -q 'apt-get source qt6-base=' "$licenses/README.txt" 2>/dev/null || [ ! -s "$licenses/Qt.txt" ]; then
    problems+=("licenses/README.txt does not say where Qt's source is, or no licenses/Qt.txt")
  fi
  # A change made to Qt's source is beside the licences, and named.
  local patch
  for patch in "$licenses"/*.patch; do
    [ -e "$patch" ] || continue
    grep -qx "  ${patch##*/}" "$licenses/README.txt" ||
      problems+=("licenses/README.txt does not name the change to Qt ${patch##*/}")
  done
  for dll in "${runtime_dlls[@]}"; do
    named=$(sed -n "s/^ *bin\\\\$dll: .*; see \(.*\)$/\1/p" "$licenses/README.txt" 2>/dev/null)
    [[ -n $named && -s $licenses/$named ]] || problems+=("licenses/README.txt names no licence file of bin/$dll")
  done
  verdict "LICENSE.txt, the GPL-3 and LGPL-3 texts, where Qt's source is, and the runtime DLLs' licences" "" "${problems[@]}"
}

# ---------------------------------------------------------------------------
# The packages

# Builds the package of GENERATOR (with ARGS for cpack); wine-windeployqt runs
# in the install step of each, headless.
package() {
  local generator=$1
  shift
  (cd "$tree" && unset DISPLAY && cpack -G "$generator" "$@") >"$tree/cpack-$generator.log" 2>&1 ||
    { cat "$tree/cpack-$generator.log" >&2; die "cpack -G $generator $* failed"; }
}
check_installer_64bit() {
  echo "the installer: $("$triple-objdump" -f "$installer" | sed -n 's/.*file format //p')"
  "$triple-objdump" -f "$installer" | grep -q 'pei-x86-64'
}
check_licence_page() {
  echo "the installer's licence page shows LICENSE"
  grep -Fq "!insertmacro MUI_PAGE_LICENSE \"$repo/LICENSE\"" "$tree/_CPack_Packages/win64/NSIS/project.nsi"
}
# The line at the bottom of each page names the product and its version, not
# NSIS.
check_branding() {
  local line
  line=$(grep -E '^\s*BrandingText ' "$tree/_CPack_Packages/win64/NSIS/project.nsi" | head -n1)
  echo "the installer's branding line: ${line:-none}"
  grep -Fq "\"$product_name $version\"" <<<"$line"
}
# Beside the release's files, only the packages and their checksums: no file
# that cpack -G External leaves of its own (its .json, with the build folder's
# path).
check_release_files() {
  local stray
  stray=$(cd "$tree" && find . -maxdepth 1 -name "$package_name-$version-*" ! -name '*.zip' ! -name '*.exe' ! -name '*.msi' \
    ! -name '*.tar.gz' ! -name '*.sha256' -printf '%P ')
  echo "beside the packages: ${stray:-nothing else}"
  [ -z "$stray" ]
}
check_msi_per_machine() {
  echo "the MSI installs per machine (ALLUSERS 1)"
  msiinfo export "$msi" Property | tr -d '\r' | grep -qx $'ALLUSERS\t1'
}
# Started with its pages under a Russian locale, on its own Xvfb: its first
# page's title must be NSIS's Russian one. Closed unanswered: nothing installed.
check_installer_russian() {
  local title
  fresh_machine
  title=$(LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 scripts/desktop-session --screen 1024x768x24 \
    scripts/lib/winerun.py title "$installer" 2>/dev/null) || true
  echo "the installer's window under a Russian locale: «$title», expected «Установка $product_name»"
  [ "$title" = "Установка $product_name" ]
}

# ---------------------------------------------------------------------------
# The installed programs

# The Uninstall entry KEY of the package WHAT, with the values Add/Remove
# Programs shows, of this version.
check_entry() {
  local what=$1 key=$2 name problems=()
  has_key "$key" || { echo "$what: no Uninstall entry $key"; return 1; }
  for name in DisplayName Publisher; do
    reg_value "$key" $name >/dev/null || problems+=("no $name")
  done
  [ "$(reg_value "$key" DisplayVersion)" = "$version" ] ||
    problems+=("DisplayVersion is '$(reg_value "$key" DisplayVersion)'")
  verdict "$what: Add/Remove Programs shows «$(reg_value "$key" DisplayName)» $version by $(reg_value "$key" Publisher)" "$what: Uninstall entry $key: " "${problems[@]}"
}
# The installer's entry: its folder, its size, its icon and its silent
# uninstall, for an install into FOLDER (a Windows path).
check_installer_entry() {
  local folder=$1 problems=() icon quiet location
  location=$(reg_value "$installer_entry" InstallLocation) || location=
  [ "$location" = "$folder" ] || problems+=("InstallLocation is '$location', not $folder")
  icon=$(reg_value "$installer_entry" DisplayIcon) || icon=
  [ -f "$(winepath -u "$icon" 2>/dev/null)" ] || problems+=("DisplayIcon '$icon' is no file")
  quiet=$(reg_value "$installer_entry" QuietUninstallString) || problems+=("no QuietUninstallString")
  verdict "the installer's entry: InstallLocation $location, DisplayIcon $icon, QuietUninstallString $quiet" "the installer's entry: " "${problems[@]}"
}
# EstimatedSize against the size of the zip's files (in KB, as Add/Remove
# Programs counts), within the uninstaller's and the file system's margin.
check_estimated_size() {
  local size own
  size=$(reg_value "$installer_entry" EstimatedSize) || size=0
  own=$(find "$folder" -type f -printf '%s\n' | awk '{ sum += $1 } END { print int(sum / 1024) }')
  echo "EstimatedSize $size KB with other files in the folder; the package's own files: $own KB"
  [ "$size" -ge "$own" ] && [ "$size" -le $((own + own / 20 + 512)) ]
}
# The folder DIR (a Windows path) holds the zip's files, and beside them at
# most the uninstaller.
check_files_in() {
  local what=$1 dir=$2
  echo "$what: the zip's files in $dir"
  [ "$(cd "$(winepath -u "$dir" 2>/dev/null)" 2>/dev/null && find . -type f ! -name "$uninstaller_file" | sort)" = \
    "$(cd "$folder" && find . -type f | sort)" ]
}
# The Start-menu folder MENU of the package WHAT: a shortcut per program under
# a Russian name, whose target is the installed program, started from there
# and clicked through, described by the program's Russian summary; and the
# uninstaller's, when WITH_UNINSTALLER is yes, with its description.
check_menu() {
  local what=$1 menu=$2 with_uninstaller=$3 lnk target name problems=() seen=() exe expected_description
  [ -d "$menu" ] || { echo "$what: no Start-menu folder ${menu#"$drive"/}"; return 1; }
  for lnk in "$menu"/*.lnk; do
    target=$(shortcut_target "$lnk")
    name=$(basename "$lnk" .lnk)
    exe=$(basename "${target//\\//}")
    seen+=("$exe")
    LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}' <<<"$name" || problems+=("«$name» is no Russian name")
    [ -f "$(winepath -u "$target" 2>/dev/null)" ] || problems+=("«$name» points to '$target', which is not installed")
    if [ "$exe" = "$uninstaller_file" ]; then
      expected_description=$(package_fact "$tree" CPACK_ZORVIK_UNINSTALL_DESCRIPTION)
    else
      expected_description=$(package_fact "$tree" "CPACK_ZORVIK_${exe%.exe}_SUMMARY")
    fi
    [ -n "$expected_description" ] && [ "$(shortcut_description "$lnk")" = "$expected_description" ] ||
      problems+=("«$name» is described as «$(shortcut_description "$lnk")», not «$expected_description»")
  done
  local expected=("${programs[@]/%/.exe}")
  [ "$with_uninstaller" = yes ] && expected+=("$uninstaller_file")
  [ "$(printf '%s\n' "${seen[@]}" | sort | xargs)" = "$(printf '%s\n' "${expected[@]}" | sort | xargs)" ] ||
    problems+=("shortcuts to ${seen[*]}, not ${expected[*]}")
  verdict "$what: Start-menu folder ${menu#"$drive"/}, shortcuts to ${seen[*]}, each with its description" "$what: " "${problems[@]}"
}
# Each program of the Start-menu folder MENU started from its shortcut's
# target and clicked through, on a Wine server of its own with the display.
check_programs_run() {
  local what=$1 menu=$2 lnk unix failed=()
  for lnk in "$menu"/*.lnk; do
    unix=$(winepath -u "$(shortcut_target "$lnk")" 2>/dev/null)
    if [[ $unix != */bin/*.exe ]] || ! is_program "$(basename "$unix" .exe)"; then continue; fi
    stop_programs
    scripts/desktop-session --screen 1024x768x24 scripts/lib/winerun.py click-through "$(basename "$unix" .exe)" \
      "$(dirname "$(dirname "$unix")")" "$tree/$(basename "$unix" .exe)-$what.png" >&2 ||
      failed+=("$(basename "$unix")")
  done
  [ ${#failed[@]} -eq 0 ] && { echo "$what: each program from its shortcut clicked through"; return 0; }
  echo "$what: from its shortcut under Wine: ${failed[*]} failed"
  return 1
}

# ---------------------------------------------------------------------------
# The cases, each on a fresh machine

# PROGRAM ARGS (an installer, or msiexec) installs silently.
check_installs() {
  local status
  status=$(exit_status "$@")
  wineserver -w
  echo "$(basename "${1//\\//}") ${*:2}: exit $status"
  [ "$status" = 0 ]
}
# The silent uninstall of the installer's entry has removed the files of the
# folder DIR (a Windows path) and the entry when it returns, and then left
# nothing that was not there in BEFORE (a snapshot).
check_silent_uninstall() {
  local before=$1 quiet uninstaller dir status left entry=gone after
  quiet=$(reg_value "$installer_entry" QuietUninstallString) || { echo "no QuietUninstallString"; return 1; }
  uninstaller=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$quiet")
  dir=$(dirname "$(winepath -u "$uninstaller" 2>/dev/null)")
  status=$(command_status "$quiet")
  # Looked at the moment it returns, before Wine has finished anything else:
  # no file of the folder left but the uninstaller itself, when it is to be
  # deleted when Windows next starts.
  left=$(cd "$dir" 2>/dev/null && find . -type f | sort | xargs) || left=
  has_key "$installer_entry" && entry=left
  if [ "$left" = "./$uninstaller_file" ] && deleted_on_restart "$uninstaller"; then
    left="the uninstaller, deleted when Windows next starts"
    (unset DISPLAY && wineboot -r && wineserver -w) >/dev/null 2>&1
  fi
  if [ "$status" != 0 ] || [ "$entry" = left ] || { [ -n "$left" ] && [ "${left#the}" = "$left" ]; }; then
    echo "$quiet returned $status with $(wc -w <<<"$left") files left in ${uninstaller%\\*}, the entry $entry"
    return 1
  fi
  after=$(snapshot)
  if [ "$after" != "$before" ]; then
    echo "$quiet, and Windows started again, left:"
    snapshot_change "$before" "$after"
    return 1
  fi
  echo "$quiet returned 0 with the entry and the files gone (left: ${left:-none}); after Windows' next start nothing is left"
}
# COMMAND ARGS (which prints the exit status of what it runs) is refused
# (a status that is not 0) and changes nothing; WHAT names it, BEFORE is the
# snapshot it must leave as it was, RUNNING the program that runs meanwhile
# (or -), which is then ended.
check_refused() {
  local what=$1 before=$2 running=$3 status after busy
  shift 3
  status=$("$@")
  if ! busy=$(wait_for_others "$running"); then
    stop_programs
    echo "$what: exit $status, and 30 s later still running: $busy"
    return 1
  fi
  stop_programs
  after=$(snapshot)
  if [ "$status" = 0 ] || [ "$after" != "$before" ]; then
    echo "$what: exit $status, Uninstall entries: $(uninstall_entries | xargs), the installer's DisplayVersion $(reg_value "$installer_entry" DisplayVersion || echo none); changed:"
    snapshot_change "$before" "$after"
    return 1
  fi
  echo "$what: refused with exit $status, nothing changed"
}
# The MSI over an older one left one entry of its own, not the older's.
check_msi_replaced() {
  local old_entries=$1 new_entries=$2
  echo "the MSI: Uninstall entries '$(xargs <<<"$old_entries")' for the older, '$(xargs <<<"$new_entries")' after"
  [ "$(wc -w <<<"$new_entries")" -eq 1 ] && [ -n "$old_entries" ] && [ "$new_entries" != "$old_entries" ]
}
# Removing the MSI left nothing that was not there in BEFORE.
check_msi_removed() {
  local before=$1 status after
  status=$(exit_status msiexec /x "$(to_windows "$repo/$msi")" /qn)
  wineserver -w
  after=$(snapshot)
  if [ "$status" != 0 ] || [ "$after" != "$before" ] || has_key "HKLM\\Software\\$vendor"; then
    echo "msiexec /x /qn: exit $status, and left:"
    snapshot_change "$before" "$after"
    return 1
  fi
  echo "msiexec /x /qn: exit 0, nothing left"
}
# An install that could not write its files: a status that is not 0, and
# nothing registered: no entry, no Start-menu folder, no key of the vendor.
check_not_registered() {
  local what=$1 status=$2 problems=()
  [ "$status" != 0 ] || problems+=("exit 0")
  has_key "$installer_entry" && problems+=("an Uninstall entry")
  [ -d "$common_menu/$product_name" ] && problems+=("a Start-menu folder")
  has_key "HKLM\\Software\\$vendor" && problems+=("the key HKLM\\Software\\$vendor")
  verdict "$what: refused with exit $status, nothing registered" "$what: " "${problems[@]}"
}
# The silent uninstall, with the file FOREIGN (a path under the install's
# folder) that is not the package's: exit 0, the entry and the shortcuts gone,
# and after Windows' next start nothing left but FOREIGN and its folders, as
# BEFORE (a snapshot, taken with FOREIGN there) holds.
check_uninstall_keeps() {
  local before=$1 foreign=$2 status after problems=()
  status=$(quiet_uninstall)
  [ "$status" = 0 ] || problems+=("exit $status")
  has_key "$installer_entry" && problems+=("the entry left")
  [ -d "$common_menu/$product_name" ] && problems+=("the Start-menu folder left")
  [ -f "$foreign" ] || problems+=("${foreign#"$drive"/} removed")
  (unset DISPLAY && wineboot -r && wineserver -w) >/dev/null 2>&1
  after=$(snapshot)
  if [ ${#problems[@]} -ne 0 ] || [ "$after" != "$before" ]; then
    echo "the silent uninstall with ${foreign#"$drive"/}: ${problems[*]}; changed from before the install:"
    snapshot_change "$before" "$after"
    return 1
  fi
  echo "the silent uninstall with ${foreign#"$drive"/}: exit 0, the entry and shortcuts gone, that file and its folder kept, nothing else left"
}

# ---------------------------------------------------------------------------
# Cases of several steps

# On a fresh machine where the installer FIRST has installed silently, the
# program PROGRAM runs from the install; then COMMAND ARGS (which prints the
# exit status of what it runs), WHAT, is refused and changes nothing.
check_refused_while_running() {
  local first=$1 program=$2 what=$3 state
  shift 3
  fresh_machine
  check check_installs "$first" /S
  state=$(snapshot)
  start_program "$installed\\bin\\$program" || fail "$program did not start"
  check check_refused "$what while $program runs" "$state" "$program" "$@"
}
# The MSI SECOND silently over the MSI FIRST: each installs, and SECOND's one
# Uninstall entry replaces FIRST's; BEFORE is uninstall_entries before both.
check_msi_over() {
  local before=$1 first_entries
  check check_installs msiexec /i "$(to_windows "$repo/$2")" /qn
  first_entries=$(entries_since "$before")
  check check_installs msiexec /i "$(to_windows "$repo/$3")" /qn
  check check_msi_replaced "$first_entries" "$(entries_since "$before")"
}
