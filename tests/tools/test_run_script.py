"""What ./run says to a newcomer whose machine lacks packages and who cannot install them."""

import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import unittest

RUN = pathlib.Path(__file__).resolve().parents[2] / "run"
# What the script uses before it installs anything.
COMMANDS = ("bash", "env", "dirname", "readlink", "nproc", "grep")
NOBODY = 65534


class RunScriptTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.folder.chmod(0o755)
        shutil.copy(RUN, self.folder / "run")
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        for command in COMMANDS:
            (self.bin / command).symlink_to(shutil.which(command))
        # A machine with none of the packages, and no sudo.
        self.stub("dpkg-query", "exit 1")
        self.stub("apt-get", f"touch {self.folder}/apt-get-ran")

    def stub(self, name, body):
        path = self.bin / name
        path.write_text(f"#!/bin/sh\n{body}\n")
        path.chmod(0o755)

    def test_a_user_without_root_or_sudo_is_told_what_is_missing_in_one_line(self):
        as_user = ["/usr/bin/setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
        result = subprocess.run([*(as_user if os.geteuid() == 0 else []), "./run"], cwd=self.folder,
                                env={"PATH": str(self.bin)}, capture_output=True, text=True, timeout=60)
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "")
        lines = result.stderr.splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertRegex(lines[0], r"missing.* libsdl2-dev .*root.*sudo")
        self.assertFalse((self.folder / "apt-get-ran").exists())

    def test_the_help_lists_every_command_that_it_sends_the_reader_to(self):
        result = subprocess.run(["./run", "--help"], cwd=self.folder, capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        commands = re.findall(r"^  (\w+)", result.stdout, re.M)
        named = re.findall(r"see \./run (\w+)", result.stdout)
        self.assertTrue(named)
        self.assertEqual([command for command in named if command not in commands], [])


if __name__ == "__main__":
    unittest.main()
