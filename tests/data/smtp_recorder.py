"""A local SMTP server for the tests: listens on a free loopback port, prints that port
on the first line, then one JSON line per message received (greeting name, envelope,
content as UTF-8 text, and the body as a mail program reads it).

Options: --smtputf8 offers SMTPUTF8; --stall-after-data prints each message and then
never answers it, as a relay that stops answering after the message body."""
import asyncio
import email
import email.policy
import json
import socket
import sys

from aiosmtpd.smtp import SMTP


class Recorder:
    def __init__(self, stall):
        self.stall = stall

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        print(json.dumps({
            "helo": session.host_name,
            "from": envelope.mail_from,
            "rcpt": envelope.rcpt_tos,
            "data": envelope.original_content.decode("utf-8", "replace"),
            "body": message.get_content().replace("\r\n", "\n"),
        }), flush=True)
        if self.stall:
            await asyncio.Event().wait()
        return "250 Message accepted for delivery"


def main():
    options = sys.argv[1:]
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.bind(("127.0.0.1", 0))
    sock.listen()
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    handler = Recorder("--stall-after-data" in options)
    utf8 = "--smtputf8" in options
    loop.run_until_complete(loop.create_server(lambda: SMTP(handler, enable_SMTPUTF8=utf8), sock=sock))
    print(sock.getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    sys.exit(main())
