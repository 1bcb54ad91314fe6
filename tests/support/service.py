#!/usr/bin/env python3
"""A stand-in for the maker's web service, for the tests only.

One loopback port speaks both https and plain http: a connection that opens
with a TLS handshake is served over TLS with the given certificate, any other
as plain HTTP. The behaviour is read from CONFIG (JSON) at every request:
  reply         body text to send (default "OK")
  status        HTTP status (default 200)
  content_type  Content-Type header (default "text/plain")
  encoding      how to encode the body (default "utf-8")
  delay         seconds to wait before answering (default 0)
  mode          "normal", "silent" (accept, read, never answer), "big"
                (a 2 MiB body), "plain-only" (TLS connections are dropped)
Every request is appended to RECORD as one JSON line: scheme, path, headers,
body (text). The chosen port is written to PORTFILE.

usage: service.py CONFIG RECORD PORTFILE CERT KEY
"""
import http.server
import json
import socket
import socketserver
import ssl
import sys
import threading
import time

CONFIG, RECORD, PORTFILE, CERT, KEY = sys.argv[1:6]
lock = threading.Lock()


def config():
    try:
        with open(CONFIG, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("utf-8", "replace")
        with lock, open(RECORD, "a", encoding="utf-8") as f:
            f.write(json.dumps({"scheme": self.server.scheme_of(self.connection),
                                "path": self.path, "headers": dict(self.headers.items()),
                                "body": body}) + "\n")
        cfg = config()
        mode = cfg.get("mode", "normal")
        if mode == "silent":
            time.sleep(60)
            return
        time.sleep(float(cfg.get("delay", 0)))
        if mode == "big":
            data = b"x" * (2 * 1024 * 1024)
        else:
            data = cfg.get("reply", "OK").encode(cfg.get("encoding", "utf-8"))
        self.send_response(cfg.get("status", 200))
        self.send_header("Content-Type", cfg.get("content_type", "text/plain"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        try:
            self.wfile.write(data)
        except OSError:
            pass
        self.close_connection = True


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self):
        super().__init__(("127.0.0.1", 0), Handler)
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.context.load_cert_chain(CERT, KEY)
        self.tls = set()

    def scheme_of(self, conn):
        return "https" if isinstance(conn, ssl.SSLSocket) else "http"

    def get_request(self):
        conn, addr = self.socket.accept()
        conn.settimeout(5)
        try:
            first = conn.recv(1, socket.MSG_PEEK)
        except OSError:
            first = b""
        if first == b"\x16":
            if config().get("mode") == "plain-only":
                conn.close()
                raise OSError("TLS refused")
            conn = self.context.wrap_socket(conn, server_side=True)
        conn.settimeout(None)
        return conn, addr

    def handle_error(self, request, client_address):
        pass


def main():
    server = Server()
    with open(PORTFILE + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    import os
    os.replace(PORTFILE + ".tmp", PORTFILE)
    server.serve_forever()


if __name__ == "__main__":
    main()
