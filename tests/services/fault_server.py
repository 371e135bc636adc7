#!/usr/bin/python3
"""A backend server that misbehaves, on a loopback port, for the game's fault checks.

Faults (one per server):
  endless  answers 200 with a body that never ends, counting what it sent until the client hangs up
  hang     reads the request and never answers, holding the connection open
  forged   answers 400 with an error text that forges log lines and carries terminal escapes

Run alone it prints its address and serves until stopped:  fault_server.py FAULT
"""
import socket
import sys
import threading

FORGED_ERROR = '{"error":"denied\\n[error] send success\\r\\n\\u001b[2J\\u001b]0;owned\\u0007' + "x" * 4000 + '"}'


class FaultServer:
    def __init__(self, fault):
        if fault not in ("endless", "hang", "forged"):
            raise ValueError("unknown fault " + fault)
        self.fault = fault
        self.requests = 0
        self.bytes_sent = 0
        self.client_hung_up = threading.Event()
        self._held = []
        self._listener = socket.create_server(("127.0.0.1", 0))
        self._listener.settimeout(0.2)
        self._stopping = threading.Event()
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    @property
    def url(self):
        return "http://127.0.0.1:%d/parse" % self._listener.getsockname()[1]

    def stop(self):
        self._stopping.set()
        self._thread.join()
        for conn in self._held:
            conn.close()
        self._listener.close()

    def _serve(self):
        while not self._stopping.is_set():
            try:
                conn, _ = self._listener.accept()
            except socket.timeout:
                continue
            threading.Thread(target=self._answer, args=(conn,), daemon=True).start()

    def _read_request(self, conn):
        data = b""
        while b"\r\n\r\n" not in data:
            chunk = conn.recv(65536)
            if not chunk:
                return False
            data += chunk
        head, _, body = data.partition(b"\r\n\r\n")
        length = 0
        for line in head.split(b"\r\n")[1:]:
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                length = int(value.strip())
        while len(body) < length:
            chunk = conn.recv(65536)
            if not chunk:
                return False
            body += chunk
        return True

    def _answer(self, conn):
        if not self._read_request(conn):
            conn.close()
            return
        self.requests += 1
        if self.fault == "hang":
            self._held.append(conn)
            return
        if self.fault == "forged":
            body = FORGED_ERROR.encode()
            conn.sendall(b"HTTP/1.1 400 Bad Request\r\nContent-Type: application/json\r\nConnection: close\r\n"
                         b"Content-Length: %d\r\n\r\n" % len(body) + body)
            conn.close()
            return
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"results\":[")
        chunk = b'{"objectId":"x"},' * 4096
        try:
            while not self._stopping.is_set():
                conn.sendall(chunk)
                self.bytes_sent += len(chunk)
        except OSError:
            self.client_hung_up.set()
        conn.close()


if __name__ == "__main__":
    server = FaultServer(sys.argv[1] if len(sys.argv) > 1 else "")
    print(server.url, flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.stop()
