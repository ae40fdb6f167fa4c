#!/usr/bin/python3
"""A local SMTP server for the mail tests.

It listens on 127.0.0.1 at a free port, prints "PORT <port>" once it listens, and stops when its
standard input closes. Every message it takes is written into the output folder as msg-<n>.eml
(the bytes as received) and msg-<n>.json (the envelope, the session and the message as Python's
email package reads it).
"""

import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True)
    p.add_argument("--mode", choices=["plain", "starttls", "tls"], default="plain")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user")
    p.add_argument("--password")
    p.add_argument("--exclude-auth", action="append", default=[])
    p.add_argument("--reject", action="append", default=[])
    return p.parse_args()


class Handler:
    def __init__(self, out, reject):
        self.out = out
        self.reject = {r.lower() for r in reject}
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.reject:
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        raw = envelope.original_content or envelope.content
        if isinstance(raw, str):
            raw = raw.encode("utf-8")
        base = os.path.join(self.out, "msg-%d" % self.count)
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        summary = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": list(envelope.rcpt_tos),
            "auth": getattr(session, "test_mechanism", None),
            "login": getattr(session, "test_login", None),
            "tls": session.ssl is not None or server.transport.get_extra_info("sslcontext") is not None,
            "headers": {k: str(v) for k, v in msg.items()},
            "header_names": [k for k in msg.keys()],
            "text": None,
            "html": None,
            "attachments": [],
            "defects": [str(d) for d in msg.defects],
        }
        for part in msg.walk():
            if part.is_multipart():
                continue
            summary["defects"] += [str(d) for d in part.defects]
            if part.get_content_disposition() == "attachment":
                summary["attachments"].append({
                    "filename": part.get_filename(),
                    "content_type": part.get_content_type(),
                    "data_b64": base64.b64encode(part.get_payload(decode=True) or b"").decode("ascii"),
                })
            elif part.get_content_type() == "text/plain":
                summary["text"] = part.get_content()
            elif part.get_content_type() == "text/html":
                summary["html"] = part.get_content()
        with open(base + ".json", "w", encoding="utf-8") as f:
            json.dump(summary, f, ensure_ascii=False)
        return "250 Message accepted for delivery"


def make_authenticator(user, password):
    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode("utf-8") == user
              and auth_data.password.decode("utf-8") == password)
        if ok:
            session.test_mechanism = mechanism
            session.test_login = user
        return AuthResult(success=ok, handled=False)
    return authenticator


async def main():
    args = parse_args()
    context = None
    if args.mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
    handler = Handler(args.out, args.reject)
    auth = make_authenticator(args.user, args.password) if args.user else None

    def factory():
        return SMTP(handler,
                    hostname="localhost",
                    tls_context=context if args.mode == "starttls" else None,
                    require_starttls=args.mode == "starttls",
                    authenticator=auth,
                    auth_required=auth is not None,
                    # Without a user no AUTH is offered; with one, on the plain and TLS
                    # sessions as well as after STARTTLS.
                    auth_require_tls=auth is None or args.mode == "starttls",
                    auth_exclude_mechanism=args.exclude_auth)

    loop = asyncio.get_running_loop()
    server = await loop.create_server(factory, "127.0.0.1", 0,
                                      ssl=context if args.mode == "tls" else None)
    port = server.sockets[0].getsockname()[1]
    print("PORT %d" % port, flush=True)
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()


if __name__ == "__main__":
    asyncio.run(main())
