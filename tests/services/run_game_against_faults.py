#!/usr/bin/python3
"""Plays the game headless against each fault of fault_server.py and checks that it stays within
its memory, says what went wrong on one clean log line, and exits promptly by itself.

Usage: run_game_against_faults.py GAME SCRIPT WORK_DIR
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fault_server import FaultServer  # noqa: E402

MEMORY_CAP_KB = 300 * 1024   # the headless game on the title uses well under a third of this
EXIT_DEADLINE_S = 60         # the request timeout is set far beyond it
REQUEST_TIMEOUT_MS = 600000
BODY_CAP = 4 * 1024 * 1024


def run(game, script, work, fault):
    server = FaultServer(fault)
    data = os.path.join(work, fault)
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(os.path.join(data, "config"))
    env = dict(os.environ,
               SDL_VIDEODRIVER="offscreen",
               XDG_CONFIG_HOME=os.path.join(data, "config"),
               CORVANE_BACKEND="rest",
               CORVANE_BACKEND_URL=server.url,
               CORVANE_BACKEND_APPLICATION_ID="fault-app-4d1c",
               CORVANE_BACKEND_REST_KEY="fault-key-93f0",
               CORVANE_BACKEND_TIMEOUT_MS=str(REQUEST_TIMEOUT_MS))
    log = tempfile.TemporaryFile()
    started = time.monotonic()
    child = subprocess.Popen([game, "--headless", "--script", script, "--data-dir", os.path.join(data, "save"),
                              "--lang", "english"], env=env, stdout=log, stderr=subprocess.STDOUT)
    status, usage = None, None
    while time.monotonic() - started < EXIT_DEADLINE_S:
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid == child.pid:
            break
        time.sleep(0.05)
    problems = []
    if usage is None or status is None or child.pid != pid:
        os.kill(child.pid, signal.SIGKILL)
        _, status, usage = os.wait4(child.pid, 0)
        problems.append("did not exit within %d s" % EXIT_DEADLINE_S)
    elif not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        problems.append("ended with status %d" % status)
    seconds = time.monotonic() - started
    server.stop()
    log.seek(0)
    output = log.read()

    peak_kb = usage.ru_maxrss
    if peak_kb > MEMORY_CAP_KB:
        problems.append("peak memory %d KB over the cap of %d KB" % (peak_kb, MEMORY_CAP_KB))
    if server.requests != 1:
        problems.append("the server saw %d requests, expected the one upload" % server.requests)
    text = output.decode("utf-8", "replace")
    lines = text.splitlines()
    sends = [line for line in lines if "send " in line]
    if fault == "endless":
        if not any("send error: the reply is larger than %d bytes" % BODY_CAP in line for line in lines):
            problems.append("no send error for the oversized reply")
        if not server.client_hung_up.is_set():
            problems.append("the game never hung up on the endless body")
    if fault == "forged":
        if len(sends) != 1 or not sends[0].startswith("[error] send error: HTTP 400: denied"):
            problems.append("expected one send error line, got %r" % sends)
        if any(ord(c) < 0x20 and c != "\n" for c in text):
            problems.append("a control character from the server reached the log")
        if any(len(line) > 400 for line in lines):
            problems.append("the server's error text reached the log at full length")
    if "fault-key-93f0" in text or "fault-app-4d1c" in text:
        problems.append("a key reached the log")

    print("%-8s exit %.1f s, peak memory %d KB, %d bytes sent%s" %
          (fault, seconds, peak_kb, server.bytes_sent, "" if not problems else ": " + "; ".join(problems)))
    if problems:
        sys.stdout.write(text[-2000:] + "\n")
    return not problems


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    game, script, work = sys.argv[1:]
    os.makedirs(work, exist_ok=True)
    results = [run(game, script, work, fault) for fault in ("endless", "hang", "forged")]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
