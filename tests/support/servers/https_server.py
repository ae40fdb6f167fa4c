#!/usr/bin/python3
"""A local HTTPS server for the tests on 127.0.0.1 at a free port. It answers every POST with the
status and text of the file "answer" in its folder and writes each request it took into
requests/<n>.json. Prints "PORT <port>" once it listens."""
import argparse, base64, email.parser, email.policy, http.server, json, os, ssl, sys, threading, urllib.parse

p = argparse.ArgumentParser()
p.add_argument('--cert'); p.add_argument('--key'); p.add_argument('--dir')
a = p.parse_args()
counter = [0]
lock = threading.Lock()

def parts_of(ctype, body):
    if not ctype.lower().startswith('multipart/'):
        return []
    msg = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b'Content-Type: ' + ctype.encode('latin-1') + b'\r\n\r\n' + body)
    out = []
    for part in msg.iter_parts():
        out.append({'name': part.get_param('name', header='content-disposition') or '',
                    'filename': part.get_filename() or '',
                    'content_type': part.get_content_type(),
                    'data': base64.b64encode(part.get_payload(decode=True) or b'').decode()})
    return out

class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def log_message(self, *args):
        pass
    def do_POST(self):
        length = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(length)
        path, _, raw_query = self.path.partition('?')
        query = {k: v[0] for k, v in urllib.parse.parse_qs(raw_query, keep_blank_values=True).items()}
        record = {'method': 'POST', 'path': path, 'raw_query': raw_query, 'query': query,
                  'headers': {k.lower(): v for k, v in self.headers.items()},
                  'body': base64.b64encode(body).decode(),
                  'parts': parts_of(self.headers.get('Content-Type') or '', body)}
        with lock:
            counter[0] += 1
            n = counter[0]
        with open(os.path.join(a.dir, 'requests', '%d.json.tmp' % n), 'w') as f:
            json.dump(record, f)
        os.rename(os.path.join(a.dir, 'requests', '%d.json.tmp' % n), os.path.join(a.dir, 'requests', '%d.json' % n))
        with open(os.path.join(a.dir, 'answer'), 'rb') as f:
            status, _, text = f.read().partition(b'\n')
        self.send_response(int(status))
        self.send_header('Content-Type', 'text/plain; charset=utf-8')
        self.send_header('Content-Length', str(len(text)))
        self.end_headers()
        self.wfile.write(text)

server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(a.cert, a.key)
server.socket = ctx.wrap_socket(server.socket, server_side=True)
print('PORT %d' % server.server_address[1], flush=True)
server.serve_forever()
