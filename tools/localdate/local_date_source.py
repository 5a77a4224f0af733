#!/usr/bin/env python3
"""A date source for trying the live events offline: an HTTP server on 127.0.0.1 that answers every request
with an empty body whose "Date" header is now (UTC) plus an offset. Name its address as `FirstWebAddress` in an
overlay of "Settings/GlobalDateTimeSettings" and the game takes its network time from here.

    tools/localdate/local_date_source.py --port 8123 --offset-days 2
    tools/localdate/local_date_source.py --at "2026-12-18 10:00:00"

It prints its address ("http://127.0.0.1:PORT/") on the first line and serves until stopped.
"""

import argparse
import datetime
import email.utils
import http.server
import sys


def parse_args(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0, help="the port (0: any free one)")
    parser.add_argument("--offset-days", type=float, default=0, help="days added to now")
    parser.add_argument("--offset-seconds", type=float, default=0, help="seconds added to now")
    parser.add_argument("--at", help="a fixed moment, UTC, 'YYYY-MM-DD HH:MM:SS', in place of now")
    return parser.parse_args(argv)


def make_handler(moment):
    class DateHandler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Length", "0")
            self.end_headers()

        do_HEAD = do_GET

        # BaseHTTPRequestHandler writes its own Date header from the clock: this one is the source's.
        def date_time_string(self, timestamp=None):
            return email.utils.format_datetime(moment(), usegmt=True)

        def log_message(self, format, *args):
            pass

    return DateHandler


def main(argv):
    args = parse_args(argv)
    offset = datetime.timedelta(days=args.offset_days, seconds=args.offset_seconds)
    fixed = None
    if args.at:
        fixed = datetime.datetime.strptime(args.at, "%Y-%m-%d %H:%M:%S").replace(tzinfo=datetime.timezone.utc)

    def moment():
        base = fixed if fixed is not None else datetime.datetime.now(datetime.timezone.utc)
        return (base + offset).replace(microsecond=0)

    server = http.server.HTTPServer(("127.0.0.1", args.port), make_handler(moment))
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main(sys.argv[1:])
