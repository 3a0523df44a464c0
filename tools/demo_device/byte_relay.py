"""Pseudo-terminals, loopback listeners, and the copying of bytes between them."""

import contextlib
import os
import select
import signal
import socket
import subprocess
import termios
import tty

BLOCK_SIZE = 65536
DEFAULT_ROWS, DEFAULT_COLUMNS = 24, 80


@contextlib.contextmanager
def running(command):
    """Runs a command on a pseudo-terminal, which is hung up at the end. Gives that terminal's far
    end and the path of its near end."""
    far_end, near_end = os.openpty()
    path = os.ttyname(near_end)
    termios.tcsetwinsize(far_end, (DEFAULT_ROWS, DEFAULT_COLUMNS))
    # A script's background job ignores Ctrl+C, and the command would inherit that.
    launcher = ["setsid", "--ctty", "env", "--default-signal"]
    process = subprocess.Popen(launcher + command, stdin=near_end, stdout=near_end, stderr=near_end)
    os.close(near_end)
    try:
        yield far_end, path
    finally:
        os.close(far_end)
        process.send_signal(signal.SIGHUP)
        process.wait()


@contextlib.contextmanager
def serial_line(link):
    """Gives the far end of a raw pseudo-terminal, whose near end `link` leads to meanwhile."""
    # The idle command keeps the line up between its users. It also claims it as its controlling
    # terminal, or Wine's server would, and would answer the hang-up with a dump of its objects.
    with running(["sh", "-c", "printf .; exec sleep infinity"]) as (far_end, path):
        os.read(far_end, 1)
        tty.setraw(far_end)
        os.symlink(path, link)
        try:
            yield far_end
        finally:
            os.unlink(link)


def listen_on_loopback():
    """Listens on a free TCP port, and prints its number as the sign of being ready."""
    listener = socket.create_server(("127.0.0.1", 0))
    listener.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, True)
    print(listener.getsockname()[1], flush=True)
    return listener


class Direction:
    """One way of a relay. It reads only when all is written, so a slow side slows the other."""

    def __init__(self, source, target, convert):
        self.source, self.target, self.convert = source, target, convert
        self.pending = b""

    def advance(self, readable, writable):
        if self.source in readable:
            block = os.read(self.source, BLOCK_SIZE)
            if not block:
                raise EOFError
            self.pending = self.convert(block)
        elif self.target in writable:
            self.pending = self.pending[os.write(self.target, self.pending) :]


def relay(first, second, convert=bytes, until_readable=()):
    """Copies both ways between two descriptors until one ends. `convert` gets what `first` says."""
    directions = (Direction(first, second, convert), Direction(second, first, bytes))
    os.set_blocking(first, False)
    os.set_blocking(second, False)
    with contextlib.suppress(EOFError, OSError):
        while True:
            sources = [way.source for way in directions if not way.pending]
            targets = [way.target for way in directions if way.pending]
            readable, writable, _ = select.select([*sources, *until_readable], targets, [])
            if any(stop in readable for stop in until_readable):
                return
            for way in directions:
                with contextlib.suppress(BlockingIOError):
                    way.advance(readable, writable)
