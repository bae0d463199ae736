#!/usr/bin/env bash
# Makes a PostgreSQL server ready for the tests: a cluster of their own, "zeftest" on port 5439,
# created when missing and started when down. It runs without fsync: its databases are
# throw-away, and each test makes and drops one, which is then a matter of milliseconds. Every
# test process keeps a few connections open between its sessions, so the cluster takes 300.
# The machine's other clusters are left alone. A login role for the user who runs the tests is
# created, reached through the local socket without a password. Prints the settings for the
# tests as "export" lines.
# Usage: eval "$(scripts/test-postgres.sh)"
set -euo pipefail

cluster_name=zeftest
port=5439

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}
as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else sudo -n -u postgres "$@"; fi
}

if ! command -v pg_lsclusters >/dev/null; then
  echo "test-postgres: PostgreSQL is not installed" >&2
  exit 1
fi

cluster=$(pg_lsclusters --no-header | awk -v name="$cluster_name" '$2 == name' || true)
if [ -z "$cluster" ]; then
  version=$(ls /usr/lib/postgresql | sort -V | tail -n 1)
  as_root pg_createcluster "$version" "$cluster_name" -p "$port" \
    -o fsync=off -o synchronous_commit=off -o full_page_writes=off -o max_connections=300 >&2
  cluster=$(pg_lsclusters --no-header | awk -v name="$cluster_name" '$2 == name')
fi
read -r version name port status _ <<<"$cluster"
if [ "$status" != "online" ]; then
  as_root pg_ctlcluster "$version" "$name" start >&2
fi
# a cluster made before the test processes kept connections open
if [ "$(as_postgres psql -p "$port" -tAc "SHOW max_connections")" -lt 300 ]; then
  as_postgres psql -p "$port" -q -c "ALTER SYSTEM SET max_connections = 300" >&2
  as_root pg_ctlcluster "$version" "$name" restart >&2
fi

user=$(id -un)
exists=$(as_postgres psql -p "$port" -tAc "SELECT 1 FROM pg_roles WHERE rolname = '$user'")
if [ "$exists" != "1" ]; then
  as_postgres psql -p "$port" -q -c "CREATE ROLE \"$user\" LOGIN CREATEDB" >&2
fi

echo "export ZEF_TEST_PGHOST=/var/run/postgresql ZEF_TEST_PGPORT=$port ZEF_TEST_PGUSER=$user"
