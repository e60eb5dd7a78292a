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
COMMANDS = ("bash", "env", "dirname", "readlink", "nproc", "grep", "find", "stat", "id", "mkdir", "tail", "seq", "wc",
            "sed", "cat")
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

    def installed(self, *packages):
        """Of the packages asked about, only these are installed."""
        listed = " ".join(packages)
        self.stub("dpkg-query", f'for p; do case " {listed} " in *" $p "*) echo "installed $p";; esac; done')

    def missing(self, *packages):
        """Of the packages asked about, all but these are installed."""
        listed = " ".join(packages)
        self.stub("dpkg-query", f'for p; do case " {listed} " in *" $p "*) ;; *) echo "installed $p";; esac; done')

    def run_script(self, *arguments, as_nobody=False, env=None):
        as_user = ["/usr/bin/setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
        return subprocess.run([*(as_user if as_nobody and os.geteuid() == 0 else []), "./run", *arguments],
                              cwd=self.folder, env={"PATH": str(self.bin), **(env or {})}, capture_output=True,
                              text=True, timeout=60)

    def assertOneLine(self, result, pattern):
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "")
        lines = result.stderr.splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertRegex(lines[0], pattern)
        self.assertFalse((self.folder / "apt-get-ran").exists())

    def test_a_user_without_root_or_sudo_is_told_the_command_for_root_in_one_line(self):
        self.assertOneLine(self.run_script("build", as_nobody=True),
                           r"no sudo; as root, run: apt-get update && apt-get install -y --no-install-recommends "
                           r"(\S+ )*libsdl2-dev .*fonts-roboto-unhinted$")

    @unittest.skipUnless(os.geteuid() == 0, "needs another user than the one who made build/")
    def test_a_build_folder_of_another_user_is_told_in_one_line(self):
        (self.folder / "build/assets").mkdir(parents=True)
        self.assertOneLine(self.run_script("test", as_nobody=True),
                           rf"build\S* belongs to root, not to you; as root, run: chown -R nobody: {self.folder}/build$")

    def test_no_display_is_told_in_one_line_before_anything_is_built(self):
        self.assertOneLine(self.run_script(env={"XDG_RUNTIME_DIR": ""}), r"no display.*xvfb-run \./run")

    def test_no_display_gives_the_command_that_installs_what_xvfb_run_needs(self):
        install = "apt-get install -y --no-install-recommends"
        cases = [
            ((), False, True, rf"as root, run: apt-get update && {install} xvfb xauth; then: xvfb-run \./run --offline$"),
            (("xvfb",), True, True, rf"with: sudo apt-get update && sudo {install} xauth && xvfb-run \./run --offline$"),
            (("xvfb", "xauth"), False, True, r"play on a virtual one with: xvfb-run \./run --offline$"),
        ]
        if os.geteuid() == 0:
            cases.append(((), False, False, rf"with: apt-get update && {install} xvfb xauth && xvfb-run \./run --offline$"))
        for installed, has_sudo, as_nobody, told in cases:
            with self.subTest(installed=installed, sudo=has_sudo, as_nobody=as_nobody):
                self.installed(*installed)
                (self.bin / "sudo").unlink(missing_ok=True)
                if has_sudo:
                    self.stub("sudo", 'exec "$@"')
                self.assertOneLine(self.run_script("--offline", as_nobody=as_nobody, env={"XDG_RUNTIME_DIR": ""}),
                                   r"^run: there is no display to play on; .*" + told)

    def test_the_packages_to_install_are_named_and_counted(self):
        self.stub("sudo", 'exec "$@"')
        for missing, told in [(["mold"], "1 package: mold"), (["mold", "sox"], "2 packages: mold sox")]:
            with self.subTest(missing=missing):
                self.missing(*missing)
                result = self.run_script("build")
                self.assertEqual(result.stderr.splitlines()[0],
                                 f"Installing {told} (the details go to build/packages.log)")

    def test_a_held_lock_is_waited_for_and_told_once_then_installing_goes_on_or_gives_up(self):
        self.stub("sudo", 'exec "$@"')
        self.stub("sleep", "exit 0")
        self.missing("mold")
        held = "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (unattended-upgr)"
        waiting = ("run: process 4242 (unattended-upgr) holds the package manager's lock; waiting for it to finish, "
                   "at most 10 minutes")
        for held_for, ends in [(3, "goes on"), (10_000, "gives up")]:
            with self.subTest(ends):
                calls = self.folder / "calls"
                calls.unlink(missing_ok=True)
                self.stub("apt-get", f"""echo "$@" >>{calls}
[ $(wc -l <{calls}) -gt {held_for} ] && exit 0
echo '{held}' >&2
exit 100""")
                result = self.run_script("build")
                lines = result.stderr.splitlines()
                self.assertEqual([line for line in lines if "lock" in line][:1], [waiting])
                tried = calls.read_text().splitlines()
                if ends == "goes on":
                    self.assertEqual(lines.count(waiting), 1)
                    self.assertEqual([call.split()[0] for call in tried], ["update"] * 4 + ["install"])
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(lines[-2:], [waiting, "run: process 4242 (unattended-upgr) still holds the "
                                                  "package manager's lock after 10 minutes; run ./run again once it "
                                                  "has finished"])
                    self.assertEqual(len(tried), 301)

    def test_the_help_texts_need_no_package_and_no_build(self):
        for arguments, told in [(["--help"], "usage: ./run [COMMAND]\n"), (["play", "--help"], "\n  --size WxH "),
                                (["--size", "800x600", "-h"], "\n  --size WxH ")]:
            with self.subTest(arguments=arguments):
                result = self.run_script(*arguments, as_nobody=True)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(told, result.stdout)
                self.assertFalse((self.folder / "build").exists())
        # The game's own text, which the script keeps for it.
        if game := os.environ.get("GAME"):
            told = subprocess.run([game, "--help"], capture_output=True, text=True, timeout=60).stdout
            self.assertEqual(self.run_script("play", "--help").stdout,
                             told.replace("Usage: zunovexa ", "Usage: ./run [play] "))

    def test_what_the_package_manager_says_goes_to_a_log(self):
        self.stub("sudo", 'exec "$@"')
        self.stub("apt-get", "for n in $(seq 300); do echo line $n; done; echo 'W: a warning' >&2; exit 100")
        result = self.run_script("build")
        self.assertNotEqual(result.returncode, 0)
        self.assertRegex(result.stdout + result.stderr, r"^Installing \d+ packages: (\S+ )+\(the details go to build/packages.log\)")
        self.assertNotIn("line 1\n", result.stdout + result.stderr)
        self.assertIn("W: a warning", (self.folder / "build/packages.log").read_text())
        self.assertRegex(result.stderr.splitlines()[-1], "could not be installed; .* build/packages.log$")

    def test_the_help_lists_every_command_that_it_sends_the_reader_to(self):
        result = subprocess.run(["./run", "--help"], cwd=self.folder, capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        commands = re.findall(r"^  (\w+)", result.stdout, re.M)
        named = re.findall(r"see \./run (\w+)", result.stdout)
        self.assertTrue(named)
        self.assertEqual([command for command in named if command not in commands], [])


if __name__ == "__main__":
    unittest.main()
