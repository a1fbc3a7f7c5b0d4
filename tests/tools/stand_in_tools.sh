# Sourced by the tests that run GNU make on a makefile ruz950 wrote:
# stand_in_tools <dir> writes <dir>/compile and <dir>/link, stand-ins for
# the compiler, assembler and linker. Each fails on a missing input, records
# its call in $TOOL_LOG and creates its output: compile the object beside its
# source (the last argument), link a program (-O name) listing its objects.
stand_in_tools() {
    mkdir -p "$1"
    cat >"$1/compile" <<'EOF'
#!/bin/sh
for src; do :; done
[ -f "$src" ] || { echo "compile: missing $src"; exit 1; }
echo "$src" >>"$TOOL_LOG"
echo "object of $src" >"${src%.*}.r77"
EOF
    cat >"$1/link" <<'EOF'
#!/bin/sh
out=""; prev=""; objs=""
for a; do
    [ "$prev" = "-O" ] && out=$a
    case $a in *.r77) [ -f "$a" ] || { echo "link: missing $a"; exit 1; }; objs="$objs $a" ;; esac
    prev=$a
done
echo "link" >>"$TOOL_LOG"
echo "$objs" >"$out.x30"
EOF
    chmod +x "$1/compile" "$1/link"
}
