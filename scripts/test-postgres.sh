#!/usr/bin/env bash
# Makes the local PostgreSQL server ready for the tests: starts its cluster when it is down
# (creating one when there is none) and creates a login role for the user who runs the tests,
# reached through the local socket without a password. Prints the settings for the tests as
# "export" lines. The tests make their own databases and drop them again.
# Usage: eval "$(scripts/test-postgres.sh)"
set -euo pipefail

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

cluster=$(pg_lsclusters --no-header | head -n 1 || true)
if [ -z "$cluster" ]; then
  version=$(ls /usr/lib/postgresql | sort -V | tail -n 1)
  as_root pg_createcluster "$version" main >&2
  cluster=$(pg_lsclusters --no-header | head -n 1)
fi
read -r version name port status _ <<<"$cluster"
if [ "$status" != "online" ]; then
  as_root pg_ctlcluster "$version" "$name" start >&2
fi

user=$(id -un)
exists=$(as_postgres psql -p "$port" -tAc "SELECT 1 FROM pg_roles WHERE rolname = '$user'")
if [ "$exists" != "1" ]; then
  as_postgres psql -p "$port" -q -c "CREATE ROLE \"$user\" LOGIN CREATEDB" >&2
fi

echo "export ZEF_TEST_PGHOST=/var/run/postgresql ZEF_TEST_PGPORT=$port ZEF_TEST_PGUSER=$user"
