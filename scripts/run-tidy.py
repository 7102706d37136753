#!/usr/bin/env python3
"""Runs clang-tidy with the project's curated checks (.clang-tidy) over the C++ sources of src/.

    scripts/run-tidy.py BUILD_DIR [FILE...]

Uses the compile commands of BUILD_DIR (built first, so that the generated headers exist). A
file whose checks passed is remembered in ~/.cache/quorra-tidy under a key made of clang-tidy's
version, .clang-tidy, the file's compile command and the contents of the project files it
includes (ninja's dependency list), so that only files whose inputs changed are checked again.
Any finding fails (WarningsAsErrors in .clang-tidy).
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME", pathlib.Path.home() / ".cache")) / "quorra-tidy"
SKIPPED = {"MapiMail.cpp"}  # Windows only: its headers are not on this machine


def project_dependencies(build, entry):
    """The project's own files the object of this compile command was built from."""
    output = entry["output"] if "output" in entry else None
    if output is None:
        parts = entry["command"].split()
        output = parts[parts.index("-o") + 1]
    result = subprocess.run(["ninja", "-C", str(build), "-t", "deps", output],
                            capture_output=True, text=True, check=False)
    files = []
    for line in result.stdout.splitlines()[1:]:
        path = line.strip()
        if path and (path.startswith(str(ROOT)) or not path.startswith("/")):
            files.append(path if path.startswith("/") else str(build / path))
    return files


def cache_key(build, entry, version, config):
    # Paths inside the clone are hashed relative to it, so that another clone of the same
    # sources finds the same keys.
    def portable(text):
        return text.replace(str(ROOT), "<root>").encode()

    digest = hashlib.sha256()
    digest.update(version.encode())
    digest.update(config)
    digest.update(portable(entry["command"]))
    for path in sorted(set(project_dependencies(build, entry) + [entry["file"]])):
        try:
            digest.update(portable(path))
            digest.update(pathlib.Path(path).read_bytes())
        except OSError:
            digest.update(b"missing")
    return digest.hexdigest()


def check(build, entry, key):
    result = subprocess.run(["clang-tidy", "--quiet", "-p", str(build), entry["file"]],
                            capture_output=True, text=True, check=False)
    if result.returncode == 0:
        (CACHE / key).touch()
        return None
    return result.stdout + result.stderr


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = pathlib.Path(sys.argv[1]).resolve()
    wanted = {str(pathlib.Path(f).resolve()) for f in sys.argv[2:]}
    commands = json.loads((build / "compile_commands.json").read_text())
    entries = [e for e in commands
               if e["file"].startswith(str(ROOT / "src") + "/") and e["file"].endswith(".cpp")
               and pathlib.Path(e["file"]).name not in SKIPPED
               and (not wanted or e["file"] in wanted)]
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True,
                             check=True).stdout
    config = (ROOT / ".clang-tidy").read_bytes()
    CACHE.mkdir(parents=True, exist_ok=True)

    pending = []
    for entry in entries:
        key = cache_key(build, entry, version, config)
        if not (CACHE / key).exists():
            pending.append((entry, key))
    print(f"tidy: {len(entries)} files, {len(entries) - len(pending)} unchanged since they passed")

    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for report in pool.map(lambda item: check(build, *item), pending):
            if report:
                failures.append(report)
    for report in failures:
        print(report, file=sys.stderr)
    if failures:
        print(f"tidy: findings in {len(failures)} files", file=sys.stderr)
        return 1
    print("tidy: no findings")
    return 0


if __name__ == "__main__":
    sys.exit(main())
