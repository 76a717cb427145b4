#!/usr/bin/env python3
"""Two clean builds of the same sources, in two different folders one after the other and in two
time zones, must give the same bytes: the program, the package, and the SHA256SUMS beside it.

  reproducible_build_test.py --source DIR --work DIR --build deb|zip

`deb` builds the Linux package as the README does (Release); `zip` cross-builds the Windows
archive (MinSizeRel, MinGW). The sources are the files git knows in DIR (tracked and new, not
ignored), copied with their times; without git, DIR less its build folders."""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import zipfile

SKIPPED = 77
BUILDS = {
    "deb": {"options": ["-DCMAKE_BUILD_TYPE=Release"], "program": "app/quellmark",
            "package": "quellmark_1.0.0.0_amd64.deb", "tools": ["dpkg-deb", "g++"]},
    "zip": {"options": ["-DCMAKE_BUILD_TYPE=MinSizeRel",
                        "-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake"],
            "program": "app/quellmark.exe", "package": "quellmark-1.0.0.0-win64.zip",
            "tools": ["x86_64-w64-mingw32-g++-posix", "x86_64-w64-mingw32-windres"]},
}
IGNORED_TOP = ("build", "out")


def source_files(source):
    try:
        listed = subprocess.run(["git", "-C", source, "ls-files", "-z", "-co",
                                 "--exclude-standard"], capture_output=True, check=True)
        return [f for f in listed.stdout.decode().split("\0") if f]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for root, dirs, names in os.walk(source):
            if root == source:
                dirs[:] = [d for d in dirs if not d.startswith(IGNORED_TOP) and d != ".git"]
            dirs[:] = [d for d in dirs if d != "__pycache__"]
            files += [os.path.relpath(os.path.join(root, n), source) for n in names]
        return files


def copy_sources(source, files, target):
    for name in files:
        path = os.path.join(source, name)
        if not os.path.isfile(path):  # deleted but not yet committed
            continue
        os.makedirs(os.path.dirname(os.path.join(target, name)), exist_ok=True)
        shutil.copy2(path, os.path.join(target, name))


def build(kind, source, build_dir, log, env):
    recipe = BUILDS[kind]
    # Every core, unless CMAKE_BUILD_PARALLEL_LEVEL (which cmake --build reads) says otherwise.
    jobs = [] if os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") else ["-j", str(os.cpu_count() or 2)]
    for command in (["cmake", "-S", source, "-B", build_dir, "-DQM_BUILD_TESTS=OFF",
                     *[o.replace("cmake/", source + "/cmake/") for o in recipe["options"]]],
                    ["cmake", "--build", build_dir, *jobs, "--target", "package"]):
        done = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT, env=env)
        if done.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} failed, see {log.name}")
    return {name: os.path.join(build_dir, path) for name, path in
            (("program", recipe["program"]), ("package", recipe["package"]),
             ("SHA256SUMS", "SHA256SUMS"))}


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def members(kind, path):
    """The package's members and their contents' hashes, to name what differs."""
    if kind == "zip":
        with zipfile.ZipFile(path) as archive:
            return {i.filename: (i.date_time, hashlib.sha256(archive.read(i)).hexdigest())
                    for i in archive.infolist()}
    listing = subprocess.run(["dpkg-deb", "-c", path], capture_output=True, text=True).stdout
    return {line.split()[-1]: line for line in listing.splitlines()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--build", choices=sorted(BUILDS), required=True)
    args = parser.parse_args()
    kind = args.build
    missing = [t for t in BUILDS[kind]["tools"] if shutil.which(t) is None]
    if missing:
        print(f"SKIPPED: {missing} missing (scripts/deps.sh installs them)")
        return SKIPPED

    work = os.path.join(args.work, f"reproducible-{kind}")
    shutil.rmtree(work, ignore_errors=True)
    files = source_files(args.source)
    made = []
    # Two folders of different names and depths; the second built after the first is done, in
    # another time zone.
    for folder, zone in (("first", "UTC"), (os.path.join("second", "elsewhere"), "Asia/Tokyo")):
        tree = os.path.join(work, folder, "quellmark")
        copy_sources(args.source, files, tree)
        with open(os.path.join(work, folder.replace(os.sep, "-") + ".log"), "w") as log:
            made.append(build(kind, tree, os.path.join(tree, "build"), log,
                              dict(os.environ, TZ=zone)))

    failures = 0
    for name in ("program", "package", "SHA256SUMS"):
        sums = [sha256(m[name]) for m in made]
        same = sums[0] == sums[1]
        print(("ok    " if same else "FAIL  ") + f"{name} {os.path.basename(made[0][name])}: "
              f"{sums[0]} / {sums[1]}")
        failures += not same
    package = BUILDS[kind]["package"]
    with open(made[0]["SHA256SUMS"]) as f:
        listed = f.read()
    expected = f"{sha256(made[0]['package'])}  {package}\n"
    print(("ok    " if listed == expected else "FAIL  ") + f"SHA256SUMS reads {listed.strip()!r}")
    failures += listed != expected
    if failures:
        one, two = (members(kind, m["package"]) for m in made)
        for member in sorted(set(one) | set(two)):
            if one.get(member) != two.get(member):
                print(f"      differs: {member}: {one.get(member)} / {two.get(member)}")
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print("the two builds are byte for byte the same")
    return 0


if __name__ == "__main__":
    sys.exit(main())
