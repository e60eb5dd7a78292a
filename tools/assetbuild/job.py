"""A rule's view of the world: sources in, results out, with everything that it looked at remembered."""

import fnmatch
import hashlib
import os
import posixpath

from .errors import AssetError, unknown
from .rules import RESOLUTIONS, ROOTS


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.urandom(6).hex()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def nearest(source, paths):
    """Levels reuse names, so a name means the candidate that shares the most folders with whoever asks."""
    return max(paths, key=lambda path: (len(posixpath.commonpath([source, path])), path.startswith("game/gfx/")))


class Project:
    """The source tree and what has been built from it so far. Its public methods are the questions a job may ask."""

    def __init__(self, assets, out):
        self.assets = assets
        self.out = out
        self.files = sorted(
            posixpath.join(folder, name)[len(str(assets)) + 1 :]
            for folder, _, names in os.walk(assets)
            for name in names
            if not name.startswith(".")
        )
        self.outputs = {}  # Path from the output folder -> digest.
        self.catalogue = {}  # Name -> source -> what that source published under the name.
        self._answers = {}

    def absorb(self, source, record):
        self.outputs.update(record["outputs"])
        for name, facts in record["published"].items():
            self.catalogue.setdefault(name, {})[source] = facts
        self._answers.clear()

    def answer(self, question, *arguments):
        key = (question, *arguments)
        if key not in self._answers:
            self._answers[key] = getattr(self, question)(*arguments)
        return self._answers[key]

    def stamp(self, path):
        try:
            status = os.stat(f"{self.assets}/{path}")
        except OSError:
            return None
        return [status.st_mtime_ns, status.st_size]

    def matching(self, pattern):
        return fnmatch.filter(self.files, pattern)

    def facts(self, name, source):
        candidates = self.catalogue.get(name)
        return candidates[nearest(source, candidates)] if candidates else None

    def built(self, prefix):
        return {path: digest for path, digest in sorted(self.outputs.items()) if path.startswith(prefix)}


class Job:
    """One rule at work on one source. Source paths are from assets/, output paths from the output folder."""

    def __init__(self, project, source):
        self.source = source
        self.folder, file_name = posixpath.split(source)
        self.name = file_name.split(".")[0]
        self._project = project
        self._questions = {}
        self._outputs = {}
        self._published = {}
        self._needs = set()

    def record(self):
        return {
            "questions": [[list(question), answer] for question, answer in self._questions.items()],
            "outputs": self._outputs,
            "published": self._published,
            "needs": sorted(self._needs),
        }

    # Reading.

    def read(self, path=None):
        path = path or self.source
        if not self._ask("stamp", path):
            raise AssetError(f'there is no file "{path}"')
        return (self._project.assets / path).read_text(encoding="utf-8")

    def glob(self, pattern):
        return self._ask("matching", pattern)

    def locate(self, reference, beside):
        """The file or folder that the file `beside` means by `reference`: relative to itself, else to assets/."""
        for path in (posixpath.normpath(posixpath.join(posixpath.dirname(beside), reference)), reference):
            if self._ask("stamp", path):
                return path
        raise AssetError(f'there is no file "{reference}"')

    def inherited(self, suffix, path):
        """The files with that suffix in the kit and in the folders above `path`, outermost first."""
        found = [each for each in self.glob("*" + suffix) if each != path]
        above = [each for each in found if path.startswith(posixpath.dirname(each) + "/")]
        kit = [each for each in found if posixpath.dirname(each) == "kit" and each not in above]
        return kit + sorted(above, key=lambda each: each.count("/"))

    def lookup(self, kind, name):
        """What an earlier stage published under that name."""
        facts = self._ask("facts", name, self.source)
        if facts is None:
            raise unknown(kind, name, self._project.catalogue)
        return facts

    def built(self, prefix):
        """The contents of every output of earlier stages whose path starts with `prefix`, by the rest of the path."""
        return {path[len(prefix) :]: (self._project.out / path).read_bytes() for path in self._ask("built", prefix)}

    # Writing.

    def targets(self, source=None):
        """The output folders that mirror the folder of the source (this job's by default), each with its scale: three
        under RES, else one."""
        root, *folders = (posixpath.dirname(source) if source else self.folder).split("/")
        resolutions = RESOLUTIONS if "RES" in folders else {"RES": 1.0}
        return [
            ("/".join([ROOTS[root], *(name if folder == "RES" else folder for folder in folders)]), scale)
            for name, scale in resolutions.items()
        ]

    def emit(self, file_name, data):
        """Writes a result that is the same at every resolution, in the place that mirrors the source."""
        for folder, _ in self.targets():
            self.write(f"{folder}/{file_name}", data)

    def write(self, path, data):
        data = data.encode() if isinstance(data, str) else data
        write_atomically(self._project.out / path, data)
        self._outputs[path] = hashlib.sha1(data).hexdigest()

    def publish(self, name, **facts):
        """Tells later stages about a picture or a font."""
        self._published[name] = facts

    def need(self, file_name):
        """Fails the build unless, by its end, some rule has written a file of that name."""
        self._needs.add(file_name)

    def _ask(self, *question):
        self._questions[question] = self._project.answer(*question)
        return self._questions[question]
