# Facts of the project that its scripts share. Sourced, not run:
#   . "$(dirname "$0")/lib/project.bash"
# The variables are for the scripts that source this file, not used in it:
# shellcheck disable=SC2034

# A fact of cmake/Programs.cmake, the build's home for them, as words.
project_fact() {
  cmake -DFACT="$1" -P "$(dirname "${BASH_SOURCE[0]}")/../../cmake/PrintFact.cmake"
}
# A fact of the packages, as cmake/Packaging.cmake set it in the CPack
# configuration of the build folder TREE: package_fact TREE NAME.
package_fact() {
  cmake -DFACT="$2" -DFROM="$1/CPackConfig.cmake" -P "$(dirname "${BASH_SOURCE[0]}")/../../cmake/PrintFact.cmake"
}
# The programs, as their files and build folders are named.
read -ra programs <<<"$(project_fact ZORVIK_PROGRAMS)"
# The Windows build's compilers (MinGW-w64), and the runtime DLLs of theirs that
# the programs need beside them.
triple=x86_64-w64-mingw32
runtime_dlls=(libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

# A Linux path as Wine names it, on its drive Z:.
to_windows() {
  local p=${1//\//\\}
  echo "Z:$p"
}
# Whether NAME is one of the programs.
is_program() { [[ " ${programs[*]} " == *" $1 "* ]]; }
