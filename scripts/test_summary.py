#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The test command's closing summary: per stage "N passed, N failed, N skipped", then each
# skipped test with its reason, the whole count alone on a line, and each failed test with the
# first lines of its own failure message and the path of its whole log, last.
# Usage: test_summary.py LOG_DIR STAGE:STATUS:BUILD_LOG:TESTS_LOG:JUNIT ...
# (STATUS is the stage's exit status; an empty JUNIT means the stage runs no CTest tests.)
import os
import re
import sys
import xml.etree.ElementTree as ET

# A line that opens a failure message, strongest first; the weak ones only when no strong one.
STRONG_FAILURE = re.compile(
    r': Failure$|^FAIL\b|\bFAIL:|Traceback \(most recent call last\)|==ERROR: |'
    r'runtime error:|\berror:|Assertion .* failed|AssertionError|Timeout|timed out|'
    r'deadly signal|not ok\b')
WEAK_FAILURE = re.compile(r'FAILED|[Ee]rror|ERROR|failed|Expected|Sanitizer')
SKIP_MESSAGES = ('SKIP_RETURN_CODE', 'SKIP_REGULAR_EXPRESSION_MATCHED', 'Disabled')
MESSAGE_LINES = 8


def file_name(test):
    return re.sub(r'[^A-Za-z0-9._-]', '_', test) + '.log'


def skip_reason(output):
    lines = [line.strip() for line in output.splitlines()]
    # GoogleTest: "<file>:<line>: Skipped", the message, then "[  SKIPPED ] ...".
    for i, line in enumerate(lines):
        if line == 'Skipped' or line.endswith(': Skipped'):
            reason = []
            for following in lines[i + 1:]:
                if following.startswith('['):
                    break
                if following:
                    reason.append(following)
            if reason:
                return ' '.join(reason)
    said = [line for line in lines if re.search(r'skip|not run', line, re.I)]
    if said:
        return said[-1]
    lines = [line for line in lines if line]
    return lines[-1] if lines else '(the test gave no reason)'


def failure_excerpt(text):
    lines = [line[:200] for line in text.rstrip().splitlines()]
    for pattern in (STRONG_FAILURE, WEAK_FAILURE):
        for i, line in enumerate(lines):
            if not pattern.search(line):
                continue
            if line.startswith('Traceback'):
                # Python's message stands after the frames: show the last frame and it.
                end = next((j for j in range(i + 1, len(lines))
                            if lines[j] and not lines[j][0].isspace()), len(lines) - 1)
                return [line] + lines[max(i + 1, end - 2):end + MESSAGE_LINES - 3]
            return lines[i:i + MESSAGE_LINES]
    return lines[-MESSAGE_LINES:]


class Stage:
    def __init__(self, described, log_dir):
        self.name, status, self.build_log, self.tests_log, self.junit = described.split(":", 4)
        self.status = int(status) if status else 1
        self.log_dir = log_dir
        self.passed = 0
        self.skipped = []  # (test, reason)
        self.failed = []   # (test, excerpt lines, log path)
        self.read()

    def keep_log(self, test, text):
        folder = os.path.join(self.log_dir, 'tests', self.name)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, file_name(test))
        with open(path, 'w', encoding='utf-8', errors='replace') as out:
            out.write(text)
        return path

    def read(self):
        if self.junit and os.path.exists(self.junit):
            try:
                self.read_junit()
                if self.status != 0 and not self.failed:
                    self.failed.append(('ctest', ['CTest ended with status %d' % self.status],
                                        self.tests_log))
                return
            except ET.ParseError as error:
                self.failed.append(('ctest', ['unreadable %s: %s' % (self.junit, error)],
                                    self.tests_log))
                return
        # No CTest run: the stage is one check (the fuzz run), or its build failed.
        text = read_text(self.build_log)
        if self.status == 0:
            if re.search(r'is skipped|not installed', text):
                self.skipped.append((self.name, text.strip().splitlines()[-1]))
            else:
                self.passed = 1
            return
        what = 'the build' if self.junit else self.name
        lines = [line[:200] for line in text.splitlines()]
        stops = [i for i, line in enumerate(lines) if re.match(r'FAILED: |CMake Error', line)]
        if stops:
            # The step that failed, then the compiler's first error (its command is long).
            errors = [i for i in range(stops[0], len(lines)) if re.search(r'\berror:', lines[i])]
            start = errors[0] if errors else stops[0] + 1
            excerpt = [lines[stops[0]]] + lines[start:start + MESSAGE_LINES - 1]
        else:
            excerpt = failure_excerpt(text)
        self.failed.append((what, excerpt, self.build_log))

    def read_junit(self):
        for case in ET.parse(self.junit).getroot().iter('testcase'):
            test = case.get('name')
            status = case.get('status')
            output = case.findtext('system-out') or ''
            skipped = case.find('skipped')
            failure = case.find('failure')
            if status == 'run' and failure is None:
                self.passed += 1
            elif skipped is not None and skipped.get('message', '').startswith(SKIP_MESSAGES):
                self.skipped.append((test, skip_reason(output)))
                self.keep_log(test, output)
            else:
                why = []
                if skipped is not None:  # not run: a fixture failed, a file was missing
                    why.append('not run: ' + skipped.get('message', ''))
                elif failure is not None and failure.get('message'):
                    why.append(failure.get('message'))
                excerpt = why + failure_excerpt(output)
                self.failed.append((test, excerpt, self.keep_log(test, output)))

    def counts(self):
        return self.passed, len(self.failed), len(self.skipped)


def read_text(path):
    try:
        with open(path, encoding='utf-8', errors='replace') as log:
            return log.read()
    except OSError:
        return ''


def count_line(passed, failed, skipped):
    return '%d passed, %d failed, %d skipped' % (passed, failed, skipped)


def main():
    log_dir = sys.argv[1]
    stages = [Stage(described, log_dir) for described in sys.argv[2:]]
    width = max(len(stage.name) for stage in stages) + 1
    print()
    print('===== summary (the logs: %s)' % log_dir)
    for stage in stages:
        log = stage.tests_log if os.path.exists(stage.tests_log) else stage.build_log
        print('%-*s %s  (%s)' % (width, stage.name + ':', count_line(*stage.counts()), log))
    skipped = [(stage.name, test, reason) for stage in stages for test, reason in stage.skipped]
    if skipped:
        print()
        print('Skipped:')
        for name, test, reason in skipped:
            print('  [%s] %s: %s' % (name, test, reason))
    total = [sum(stage.counts()[i] for stage in stages) for i in range(3)]
    print()
    print(count_line(*total))
    failed = [(stage.name, *entry) for stage in stages for entry in stage.failed]
    if failed:
        print()
        print('FAILED:')
        for name, test, excerpt, log in failed:
            print('  [%s] %s' % (name, test))
            for line in excerpt:
                print('      ' + line)
            print('      the whole log: %s' % log)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
