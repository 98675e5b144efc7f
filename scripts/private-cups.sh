#!/usr/bin/env bash
# private-cups.sh CMD ARGS...
# Runs CMD beside a private CUPS scheduler whose default printer keeps every job it receives as
# a PDF file, so that printing can be tested for real without touching the machine's printers.
# The scheduler has its own configuration, spool, logs and socket in a fresh temporary folder and
# listens on nothing else; CMD reaches it through CUPS_SERVER. The queue takes PDF as it comes
# (Qt sends PDF) and its backend, a small script of ours, writes job N to
# $BASTELLI_CUPS_OUTPUT/job-N.pdf, renamed into place once whole. Its paper is A4 with 12 pt
# margins, at 600 dpi.
# Where no scheduler can be started CMD still runs, with CUPS_SERVER pointing at a socket that
# does not exist and BASTELLI_CUPS_OUTPUT unset, so the printing tests skip and nothing reaches a
# real printer. The scheduler is stopped and the folder removed when CMD ends.
# Exits with CMD's exit code.
set -u

if [ $# -eq 0 ]; then
  echo "usage: $0 CMD [ARGS...]" >&2
  exit 2
fi

QUEUE=Bastelli_PDF
runtime=$(mktemp -d "${TMPDIR:-/tmp}/bastelli-cups.XXXXXX") || exit 1
server_pid=""

stop_server() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$server_pid" 2>/dev/null
  fi
  [ -n "$server_pid" ] && wait "$server_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Even without a scheduler of our own, nothing in CMD may reach the machine's printers; and the
# default printer is the private server's, not one named by the caller's environment.
export CUPS_SERVER="$runtime/cups.sock"
unset LPDEST PRINTER BASTELLI_CUPS_OUTPUT

give_up() {
  echo "private-cups.sh: $1; printing tests will be skipped" >&2
  [ -f "$runtime/log/error_log" ] && grep '^E ' "$runtime/log/error_log" | grep -v banner | sed 's/^/  cupsd: /' >&2
  [ -s "$runtime/log/cupsd.out" ] && sed 's/^/  cupsd: /' "$runtime/log/cupsd.out" >&2
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
  fi
  server_pid=""
}

start_server() {
  if ! command -v cupsd >/dev/null 2>&1 || ! command -v lpadmin >/dev/null 2>&1; then
    give_up "cupsd or lpadmin is not installed (packages cups-daemon, cups-client)"
    return
  fi
  local exec_helper=""
  for d in /usr/lib/cups /usr/libexec/cups /usr/local/lib/cups; do
    [ -x "$d/daemon/cups-exec" ] && exec_helper="$d/daemon/cups-exec" && break
  done
  if [ -z "$exec_helper" ]; then
    give_up "cups-exec was not found"
    return
  fi

  mkdir -p "$runtime/etc" "$runtime/spool/tmp" "$runtime/cache" "$runtime/state" "$runtime/log" \
    "$runtime/bin/backend" "$runtime/bin/daemon" "$runtime/out"
  ln -s "$exec_helper" "$runtime/bin/daemon/cups-exec"

  local user group
  user=$(id -un)
  group=$(id -gn)
  {
    echo "ServerRoot $runtime/etc"
    echo "ServerBin $runtime/bin"
    echo "RequestRoot $runtime/spool"
    echo "TempDir $runtime/spool/tmp"
    echo "CacheDir $runtime/cache"
    echo "StateDir $runtime/state"
    echo "Printcap $runtime/state/printcap"
    echo "ErrorLog $runtime/log/error_log"
    echo "AccessLog $runtime/log/access_log"
    echo "PageLog $runtime/log/page_log"
    # A scheduler started by a normal user runs everything as that user.
    if [ "$(id -u)" -ne 0 ]; then
      echo "User $user"
      echo "Group $group"
      echo "SystemGroup $group"
    fi
  } >"$runtime/etc/cups-files.conf"

  # Only the private socket, in a folder no other user can enter; no browsing, no web pages.
  cat >"$runtime/etc/cupsd.conf" <<CONF
Listen $runtime/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

  # The backend: the job's document as it arrived, renamed into place once whole.
  cat >"$runtime/bin/backend/bastellipdf" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'file bastellipdf "Bastelli PDF" "Bastelli PDF"'
  exit 0
fi
out="${DEVICE_URI#bastellipdf:}/job-$1.pdf"
if [ $# -ge 6 ]; then cp "$6" "$out.part"; else cat >"$out.part"; fi || exit 1
chmod 644 "$out.part" && mv "$out.part" "$out"
BACKEND
  # 0700: the scheduler runs it as its own user, who owns the output folder.
  chmod 700 "$runtime/bin/backend/bastellipdf"

  # A colour PDF printer on A4: PDF passes straight to the backend with no filter.
  cat >"$runtime/bastelli-pdf.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "BASTPDF.PPD"
*Manufacturer: "Bastelli"
*Product: "(Bastelli PDF)"
*ModelName: "Bastelli PDF"
*ShortNickName: "Bastelli PDF"
*NickName: "Bastelli PDF test queue"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "12 12 583 830"
*ImageableArea Letter/US Letter: "12 12 600 780"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 600dpi
*Resolution 600dpi/600 dpi: "<</HWResolution[600 600]>>setpagedevice"
*CloseUI: *Resolution
PPD

  cupsd -f -c "$runtime/etc/cupsd.conf" -s "$runtime/etc/cups-files.conf" >"$runtime/log/cupsd.out" 2>&1 &
  server_pid=$!

  local ready=0
  for _ in $(seq 100); do
    if lpstat -r >/dev/null 2>&1; then
      ready=1
      break
    fi
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$ready" -ne 1 ]; then
    give_up "the private CUPS scheduler did not start"
    return
  fi
  # lpadmin warns that printer drivers are deprecated: a PPD is still how a queue gets its paper.
  if ! lpadmin -p "$QUEUE" -E -v "bastellipdf:$runtime/out" -P "$runtime/bastelli-pdf.ppd" \
      >"$runtime/log/lpadmin.out" 2>&1 ||
     ! lpadmin -d "$QUEUE" >>"$runtime/log/lpadmin.out" 2>&1; then
    sed 's/^/  lpadmin: /' "$runtime/log/lpadmin.out" >&2
    give_up "the PDF queue could not be made"
    return
  fi
  export BASTELLI_CUPS_OUTPUT="$runtime/out"
}

start_server
"$@"
exit $?
