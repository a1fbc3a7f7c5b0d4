#!/usr/bin/env python3
"""Generates the benchmark workloads under a directory.

W1   the largest configuration: 255 objects of every numbered kind,
     maxdefine at 255, every definable vector that no service call takes.
W2   a realistic tree: SOURCES C sources (default 1500), 400 headers in the
     current directory and two include directories, about ten includes per
     source, headers nesting to depth four with shared (diamond) includes.
W2g  the same generator with 60 sources.
W3   a pathological tree: 100 sources over a diamond include graph of depth
     eight and fan-out three.
"""
import os
import random
import shutil
import sys

KINDS = {
    "task": lambda i: (f"entry_address = task{i}(); name = ID_task{i}; stack_size = 100H; "
                       f"priority = {1 + i % 16}; exinf = {i};" + (" initial_start = ON;" if i == 1 else "")),
    "flag": lambda i: f"name = ID_flg{i}; wait_queue = TA_TFIFO; wait_multi = TA_WMUL; clear_attribute = NO; initial_pattern = {i};",
    "semaphore": lambda i: f"name = ID_sem{i}; initial_count = 1; max_count = 10; wait_queue = TA_TPRI;",
    "mailbox": lambda i: f"name = ID_mbx{i}; wait_queue = TA_TFIFO; message_queue = TA_MPRI; max_pri = {1 + i % 8};",
    "memorypool": lambda i: f"name = mpf{i}; num_block = 4; siz_block = 32; section = mpf_sec; wait_queue = TA_TFIFO;",
    "variable_memorypool": lambda i: f"name = mpl{i}; max_memsize = 64; heap_size = 400H; mpl_section = mpl_sec;",
    "cyclic_hand": lambda i: (f"name = ID_cyc{i}; entry_address = cyc{i}(); interval_counter = {10 + i}; "
                              "start = ON; phsatr = OFF; phs_counter = 0; exinf = 0;"),
    "alarm_hand": lambda i: f"name = ID_alm{i}; entry_address = alm{i}(); exinf = {i};",
    "dataqueue": lambda i: f"name = ID_dtq{i}; buffer_size = {i % 16}; wait_queue = TA_TFIFO;",
    "vdataqueue": lambda i: f"name = ID_vdtq{i}; buffer_size = {i % 16}; wait_queue = TA_TPRI;",
}

CONFIG_HEAD = """system {
    stack_size = 400H; priority = 16; system_IPL = 7; timeout = YES;
    tic_nume = 10; tic_deno = 1; task_pause = NO; message_pri = 8;
};
maxdefine {
    max_task = 255; max_flag = 255; max_sem = 255; max_dtq = 255; max_mpf = 255;
    max_cyh = 255; max_alh = 255; max_mpl = 255; max_mbx = 255; max_vdtq = 255;
};
clock { mpu_clock = 20MHz; timer = OTHER; IPL = 4; };
"""


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def small_config():
    return CONFIG_HEAD + "task[] { entry_address = main(); name = ID_main; initial_start = ON; };\n"


def w1(root):
    parts = [CONFIG_HEAD]
    for kind, body in KINDS.items():
        for i in range(1, 256):
            parts.append(f"{kind}[{i}] {{ {body(i)} }};\n")
    # Vectors 55 and 58 to 63 belong to the service calls.
    for v in [v for v in range(0, 64) if v != 55 and v < 58] + list(range(247, 256)):
        if v == 255:
            parts.append("interrupt_vector[255] { entry_address = __SYS_INITIAL; os_int = YES; };\n")
        else:
            parts.append(f"interrupt_vector[{v}] {{ entry_address = inth{v}(); os_int = YES; pragma_switch = E; }};\n")
    write(os.path.join(root, "w1", "big.cfg"), "".join(parts))


def tree(root, name, sources, seed):
    rnd = random.Random(seed)
    d = os.path.join(root, name)
    levels = [[f"h{lv}_{i}.h" for i in range(100)] for lv in range(4)]
    where = {0: d, 1: os.path.join(d, "inc1"), 2: os.path.join(d, "inc2"), 3: d}
    for lv, names in enumerate(levels):
        for h in names:
            lines = [f"#ifndef {h.replace('.', '_').upper()}", f"#define {h.replace('.', '_').upper()}"]
            if lv < 3:
                for child in rnd.sample(levels[lv + 1], rnd.choice([1, 2])):
                    lines.append(f'#include "{child}"')
            lines += [f"extern int {h.replace('.', '_')}_value;", "#endif", ""]
            write(os.path.join(where[lv], h), "\n".join(lines))
    for s in range(sources):
        incs = rnd.sample(levels[0], 7) + rnd.sample(levels[1], 3)
        body = [f'#include "{h}"' for h in incs]
        body += ["", f"int function_{s}(int x)", "{", "    return x * 2 + 1;", "}", ""]
        write(os.path.join(d, f"src{s:05d}.c"), "\n".join(body))
    write(os.path.join(d, "sample.cfg"), small_config())


def w3(root, sources=100):
    d = os.path.join(root, f"w3_{sources}")
    depth, fan = 8, 3
    for lv in range(1, depth + 1):
        for i in range(fan):
            lines = []
            if lv < depth:
                lines += [f'#include "d{lv + 1}_{j}.h"' for j in range(fan)]
            lines.append(f"/* level {lv} header {i} */")
            write(os.path.join(d, f"d{lv}_{i}.h"), "\n".join(lines) + "\n")
    for s in range(sources):
        write(os.path.join(d, f"p{s:04d}.c"), f'#include "d1_{s % fan}.h"\nint p{s}(void) {{ return {s}; }}\n')
    write(os.path.join(d, "sample.cfg"), small_config())


def umbrella(root, modules, sources):
    """An umbrella header app.h that includes `modules` guarded module headers,
    each of which includes app.h back; every source includes app.h and one
    module."""
    d = os.path.join(root, f"u{modules}")
    lines = ["#ifndef APP_H", "#define APP_H"] + [f'#include "mod{m}.h"' for m in range(modules)] + ["#endif", ""]
    write(os.path.join(d, "app.h"), "\n".join(lines))
    for m in range(modules):
        guard = f"MOD{m}_H"
        write(os.path.join(d, f"mod{m}.h"),
              f'#ifndef {guard}\n#define {guard}\n#include "app.h"\nextern int mod{m}_value;\n#endif\n')
    for s in range(sources):
        write(os.path.join(d, f"src{s:05d}.c"),
              f'#include "app.h"\n#include "mod{s % modules}.h"\nint function_{s}(void) {{ return {s}; }}\n')
    write(os.path.join(d, "sample.cfg"), small_config())


def main():
    root = sys.argv[1]
    w2_sources = int(sys.argv[2]) if len(sys.argv) > 2 else 1500
    shutil.rmtree(root, ignore_errors=True)
    w1(root)
    tree(root, "w2", w2_sources, 1)
    tree(root, "w2big", 5000, 2)
    tree(root, "w2g", 60, 3)
    w3(root, 50)
    w3(root, 100)
    umbrella(root, 40, 2000)
    umbrella(root, 200, 2000)


if __name__ == "__main__":
    main()
