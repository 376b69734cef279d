"""A local SMTP server for the tests: listens on a free loopback port, prints that port
on the first line, then one JSON line per message received (greeting name, envelope,
content as UTF-8 text)."""
import asyncio
import json
import socket
import sys

from aiosmtpd.smtp import SMTP


class Recorder:
    async def handle_DATA(self, server, session, envelope):
        print(json.dumps({
            "helo": session.host_name,
            "from": envelope.mail_from,
            "rcpt": envelope.rcpt_tos,
            "data": envelope.original_content.decode("utf-8", "replace"),
        }), flush=True)
        return "250 Message accepted for delivery"


def main():
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.bind(("127.0.0.1", 0))
    sock.listen()
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    handler = Recorder()
    loop.run_until_complete(loop.create_server(lambda: SMTP(handler), sock=sock))
    print(sock.getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    sys.exit(main())
