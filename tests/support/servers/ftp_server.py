#!/usr/bin/python3
"""A local FTP server for the tests: pyftpdlib on 127.0.0.1 at a free port, serving one folder to one
user, in FTPS with a certificate. Prints "PORT <port>" once it listens."""
import argparse, logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

p = argparse.ArgumentParser()
p.add_argument('--root'); p.add_argument('--user'); p.add_argument('--password')
p.add_argument('--cert'); p.add_argument('--key')
p.add_argument('--no-mlsd', action='store_true')
a = p.parse_args()
logging.basicConfig(level=logging.ERROR)
logging.getLogger('pyftpdlib').setLevel(logging.ERROR)
auth = DummyAuthorizer()
auth.add_user(a.user, a.password, a.root, perm='elradfmwMT')
if a.cert:
    from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
    class Handler(TLS_FTPHandler):
        pass
    Handler.certfile = a.cert
    Handler.keyfile = a.key
    Handler.tls_control_required = True
    Handler.tls_data_required = True

    class DataHandler(TLS_DTPHandler):
        # Clients such as libcurl start TLS on a data connection as soon as it is open, before
        # the transfer command; pyftpdlib would take that early handshake for a disconnection.
        def readable(self):
            if not self.receive and not self._initialized:
                return self._ssl_accepting or self._ssl_want_read
            return super().readable()
    Handler.dtp_handler = DataHandler
else:
    class Handler(FTPHandler):
        pass
Handler.authorizer = auth
Handler.auth_failed_timeout = 0
if a.no_mlsd:
    Handler.proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k not in ('MLSD', 'MLST')}
server = FTPServer(('127.0.0.1', 0), Handler)
print('PORT', server.socket.getsockname()[1], flush=True)
server.serve_forever()
