#!/usr/bin/env bash
# The online services against a real backend server: parse-server from the npm registry (pinned by
# parse-server/package-lock.json) on a PostgreSQL cluster made for this run, both on loopback, with
# a TLS front for the certificate checks. Installs the server into WORK_DIR (kept, so reruns skip
# the install), creates everything else in a temporary folder, runs TEST_BINARY against it, checks
# that its output holds no key, and stops everything it started, by pid.
#
# Usage: run_backend_integration.sh WORK_DIR TEST_BINARY [test arguments]
#        run_backend_integration.sh control STATE_DIR stop-server|start-server   (the test's handle)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

say() { echo "backend-it: $*"; }
fail() { echo "backend-it: $*" >&2; exit 1; }

# PostgreSQL refuses to run as root; the cluster then belongs to the postgres account.
as_db_user() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

pg_bin_dir() {
    local dir
    dir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
    [ -n "$dir" ] && [ -x "$dir/initdb" ] && { echo "$dir"; return; }
    dir=$(dirname "$(command -v initdb 2>/dev/null || echo /nonexistent/initdb)")
    [ -x "$dir/initdb" ] && { echo "$dir"; return; }
    fail "PostgreSQL's initdb was not found (Debian package postgresql-15)"
}

free_port() {
    node -e 'const s = require("net").createServer(); s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });'
}

# Waits until the server's health check answers, at most $2 seconds.
wait_healthy() {
    local url=$1 seconds=$2
    node -e '
        const [url, seconds] = process.argv.slice(1);
        const deadline = Date.now() + seconds * 1000;
        (async () => {
            for (;;) {
                try { const r = await fetch(url); if (r.ok) process.exit(0); } catch {}
                if (Date.now() > deadline) process.exit(1);
                await new Promise((done) => setTimeout(done, 200));
            }
        })();' "$url" "$seconds"
}

# Ends the process whose id is in file $1 (TERM, then KILL after 10 s) and removes the file.
stop_pid_file() {
    local file=$1 pid
    [ -f "$file" ] || return 0
    pid=$(cat "$file")
    rm -f "$file"
    kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
}

start_server() {
    local state=$1
    # shellcheck source=/dev/null
    . "$state/ports.env"
    (
        cd "$NPM_DIR"
        exec node node_modules/parse-server/bin/parse-server \
            --appId "$APP_ID" --masterKey "$MASTER_KEY" --restAPIKey "$REST_KEY" \
            --databaseURI "postgres://corvane@127.0.0.1:$PG_PORT/backend" \
            --host 127.0.0.1 --port "$SERVER_PORT" --mountPath /parse --logsFolder "$state/server-logs"
    ) >>"$state/server.log" 2>&1 &
    echo $! >"$state/server.pid"
    wait_healthy "http://127.0.0.1:$SERVER_PORT/parse/health" 60 ||
        { tail -20 "$state/server.log" >&2; fail "the backend server did not come up"; }
}

if [ "${1:-}" = control ]; then
    state=${2:?state folder}
    case ${3:-} in
        stop-server) stop_pid_file "$state/server.pid" ;;
        start-server) start_server "$state" ;;
        *) fail "control: expected stop-server or start-server" ;;
    esac
    exit 0
fi

work=${1:?usage: run_backend_integration.sh WORK_DIR TEST_BINARY [test arguments]}
test_binary=${2:?usage: run_backend_integration.sh WORK_DIR TEST_BINARY [test arguments]}
shift 2
command -v node >/dev/null && command -v npm >/dev/null || fail "node and npm are needed (Debian packages nodejs, npm)"
# The Node.js lines the pinned parse-server declares it runs on (its "engines" in the lock file);
# Debian 12's nodejs is 18.20.
node -e '
    const [major, minor, patch] = process.versions.node.split(".").map(Number);
    const lines = [[18, 20, 4], [20, 18, 0], [22, 12, 0], [24, 11, 0]];
    const fits = lines.some(([M, m, p]) => major === M && (minor > m || (minor === m && patch >= p)));
    process.exit(fits ? 0 : 1);' ||
    fail "Node.js $(node --version) cannot run the pinned parse-server: it needs 18.20.4+, 20.18+, 22.12+ or 24.11+"
command -v openssl >/dev/null || fail "openssl is needed for the test certificate"
pg=$(pg_bin_dir)

# The server, installed once per lock file.
npm_dir=$work/npm
mkdir -p "$npm_dir"
lock_sum=$(sha256sum "$here/parse-server/package-lock.json" | cut -d' ' -f1)
if [ "$(cat "$npm_dir/.installed" 2>/dev/null)" != "$lock_sum" ] || [ ! -d "$npm_dir/node_modules/parse-server" ]; then
    say "installing the backend server from the npm registry"
    cp "$here/parse-server/package.json" "$here/parse-server/package-lock.json" "$npm_dir/"
    (cd "$npm_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error --cache "$work/npm-cache") ||
        fail "npm ci failed"
    echo "$lock_sum" >"$npm_dir/.installed"
fi

state=$(mktemp -d "${TMPDIR:-/tmp}/corvane-backend-it.XXXXXX")
chmod 755 "$state"
cleanup() {
    stop_pid_file "$state/tls-front.pid"
    stop_pid_file "$state/server.pid"
    if [ -f "$state/pg/data/postmaster.pid" ]; then
        as_db_user "$pg/pg_ctl" -D "$state/pg/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$state"
}
trap cleanup EXIT

# A database cluster of our own on a loopback port.
mkdir -p "$state/pg/run"
[ "$(id -u)" -eq 0 ] && chown -R postgres "$state/pg"
pg_port=$(free_port)
as_db_user "$pg/initdb" -D "$state/pg/data" -U corvane --auth=trust -E UTF8 --no-sync >"$state/initdb.log" 2>&1 ||
    { cat "$state/initdb.log" >&2; fail "initdb failed"; }
as_db_user "$pg/pg_ctl" -D "$state/pg/data" -l "$state/pg/server.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $pg_port -k $state/pg/run -c fsync=off -c full_page_writes=off" \
    start >/dev/null || { cat "$state/pg/server.log" >&2; fail "PostgreSQL did not start"; }
as_db_user "$pg/createdb" -h 127.0.0.1 -p "$pg_port" -U corvane backend
say "PostgreSQL on 127.0.0.1:$pg_port"

# Fresh keys for every run, so the log check below means something.
cat >"$state/ports.env" <<ENV
NPM_DIR=$npm_dir
PG_PORT=$pg_port
SERVER_PORT=$(free_port)
TLS_PORT=$(free_port)
APP_ID=corvane-it-$(openssl rand -hex 8)
REST_KEY=rest-$(openssl rand -hex 16)
MASTER_KEY=master-$(openssl rand -hex 16)
ENV
# shellcheck source=/dev/null
. "$state/ports.env"

start_server "$state"
say "backend server on 127.0.0.1:$SERVER_PORT"
node "$here/parse-server/setup-backend.mjs" "http://127.0.0.1:$SERVER_PORT/parse" "$APP_ID" "$MASTER_KEY" \
    "$here/topics_fixture.json"

# A certificate that only the test trusts, for the TLS front.
mkdir -p "$state/tls"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$state/tls/key.pem" -out "$state/tls/cert.pem" 2>/dev/null
node "$here/parse-server/tls-front.mjs" "$TLS_PORT" "$SERVER_PORT" "$state/tls/key.pem" "$state/tls/cert.pem" \
    >"$state/tls-front.log" 2>&1 &
echo $! >"$state/tls-front.pid"

# The game reads its keys from its settings file and the server address from the environment.
mkdir -p "$state/config/corvane"
cat >"$state/config/corvane/services.conf" <<CONF
# written by the integration test
backend_application_id = $APP_ID
backend_rest_key = $REST_KEY
backend_connect_timeout_ms = 2000
backend_timeout_ms = 5000
CONF

set +e
XDG_CONFIG_HOME=$state/config \
CORVANE_BACKEND=rest \
CORVANE_BACKEND_URL=http://127.0.0.1:$SERVER_PORT/parse \
CORVANE_IT_TLS_URL=https://127.0.0.1:$TLS_PORT/parse \
CORVANE_IT_CA_FILE=$state/tls/cert.pem \
CORVANE_IT_CONTROL="$here/run_backend_integration.sh control $state" \
    "$test_binary" "$@" 2>&1 | tee "$state/test.log"
status=${PIPESTATUS[0]}
set -e

for secret in "$APP_ID" "$REST_KEY" "$MASTER_KEY"; do
    if grep -qF -- "$secret" "$state/test.log"; then
        say "FAILED: the test's output holds a backend key"
        status=1
    fi
done
[ "$status" -eq 0 ] && say "passed; no key in the test's output" || say "failed (status $status)"
exit "$status"
