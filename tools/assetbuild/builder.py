"""Decides what is out of date, builds it in parallel and sweeps away what no source accounts for."""

import fcntl
import fnmatch
import hashlib
import importlib
import json
import os
import posixpath
import re
from dataclasses import dataclass, field
from pathlib import Path

from .errors import AssetError, within
from .job import Job, Project, write_atomically
from .rules import ROOTS, RULES, STAGES, is_ingredient

_project = None  # What a worker process builds from.


@dataclass
class Report:
    built: list = field(default_factory=list)
    errors: list = field(default_factory=list)


class Builder:
    def __init__(self, assets, out, workers):
        self._assets = assets
        self._out = out
        self._workers = workers
        self._manifest = out / "manifest.json"

    def build(self):
        self._out.mkdir(parents=True, exist_ok=True)
        with open(self._out / "lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            return self._build()

    def _build(self):
        project, report = Project(self._assets, self._out), Report()
        previous, records = self._load_records(), {}
        tasks = _plan(project, report)
        present = self._present_outputs()
        for stage in STAGES:
            due = [(function, source) for task_stage, function, source in tasks if task_stage == stage]
            done = {task: previous[task] for task in due if _is_current(previous.get(task), project, present)}
            done.update(self._run([task for task in due if task not in done], project, report))
            for (_, source), record in done.items():
                project.absorb(source, record)
            records = _without_clashes({**records, **done}, report)
            if report.errors:
                # Later stages would only add errors about the things that have just failed to build.
                later = {task[1:] for task in tasks if task[0] > stage}
                self._save_records({**{task: previous[task] for task in later & previous.keys()}, **records})
                return report

        report.errors += _unmet_needs(records, project)
        self._remove(present - project.outputs.keys())
        if records != previous:
            self._save_records(records)
        return report

    def _run(self, tasks, project, report):
        if not tasks:
            return {}
        import multiprocessing
        from concurrent.futures import ProcessPoolExecutor

        context = multiprocessing.get_context("fork")
        arguments = (project, context.Semaphore(self._workers))
        with ProcessPoolExecutor(min(self._workers, len(tasks)), context, _start_worker, arguments) as pool:
            results = dict(zip(tasks, pool.map(_run_task, tasks)))
        report.errors += [result for result in results.values() if isinstance(result, str)]
        records = {task: result for task, result in results.items() if not isinstance(result, str)}
        report.built += [source for _, source in records]
        return records

    def _load_records(self):
        try:
            manifest = json.loads(self._manifest.read_bytes())
        except (OSError, ValueError):
            return {}
        if manifest.get("tool") != _tool_version():
            return {}
        return {tuple(task): record for task, record in manifest["records"]}

    def _save_records(self, records):
        manifest = {"tool": _tool_version(), "records": list(records.items())}
        write_atomically(self._manifest, json.dumps(manifest).encode())

    def _present_outputs(self):
        return {
            posixpath.join(folder, name)[len(str(self._out)) + 1 :]
            for root in ROOTS.values()
            for folder, _, names in os.walk(self._out / root)
            for name in names
        }

    def _remove(self, outputs):
        for path in outputs:
            (self._out / path).unlink()
            folder = (self._out / path).parent
            if not any(folder.iterdir()):
                os.removedirs(folder)


def _tool_version():
    sources = sorted(Path(__file__).parent.rglob("*.py"))
    return hashlib.sha1(b"".join(path.read_bytes() for path in sources)).hexdigest()


def _plan(project, report):
    """Every (stage, function, source) that the tree calls for. A .sheet or .texts folder counts as one source."""
    files = [path for path in project.files if path.split("/")[0] in ROOTS and not is_ingredient(path)]
    sources = sorted({re.sub(r"(\.sheet|\.texts)/.*", r"\1", path) for path in files})
    tasks = [(rule.stage, rule.function, source) for rule in RULES for source in fnmatch.filter(sources, rule.pattern)]
    planned = {source for _, _, source in tasks}
    report.errors += [f"{source}: no rule builds this kind of file" for source in sources if source not in planned]
    return tasks


def _is_current(record, project, present):
    return (
        record is not None
        and present.issuperset(record["outputs"])
        and all(project.answer(*question) == answer for question, answer in record["questions"])
    )


def _without_clashes(records, report):
    """Of two sources that wrote one file, neither can vouch for what is in it now."""
    writers, clashing = {}, set()
    for task, record in records.items():
        for path in record["outputs"]:
            if writers.setdefault(path, task) != task:
                report.errors.append(f"{task[1]}: {writers[path][1]} also builds {path}")
                clashing |= {task, writers[path]}
    return {task: record for task, record in records.items() if task not in clashing}


def _unmet_needs(records, project):
    names = {posixpath.basename(path) for path in project.outputs}
    return [
        f'{source}: nothing builds "{need}"'
        for (_, source), record in records.items()
        for need in record["needs"]
        if posixpath.basename(need) not in names
    ]


def _start_worker(project, slots):
    from . import commands

    global _project
    _project = project
    commands.share_slots(slots)


def _run_task(task):
    """The job's record, or its error as text."""
    function, source = task
    module, name = function.rsplit(".", 1)
    build = getattr(importlib.import_module("." + module, __package__), name)
    job = Job(_project, source)
    try:
        with within(source):
            build(job)
    except AssetError as error:
        return str(error)
    return job.record()
