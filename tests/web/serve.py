"""Serves a built site on 127.0.0.1 from a port the system picks; prints the
port once it listens, then serves until stopped."""
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, as a web server keeps them.
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=sys.argv[1], **kwargs)

    def log_message(self, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that navigates on drops the files it no longer wants.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


with SiteServer(("127.0.0.1", 0), SiteHandler) as server:
    print(server.server_address[1], flush=True)
    server.serve_forever()
