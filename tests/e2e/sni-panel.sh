#!/usr/bin/env bash
# Inside a session bus of its own (xsession.sh --sni): starts XFCE's panel with one notification
# area at the bottom of the screen, waits until it hosts StatusNotifierItems, runs the command and
# ends the panel with it.
#   sni-panel.sh command [arguments...]
set -euo pipefail

settings="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$settings"
cat >"$settings/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=10;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="28"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML

log=$(mktemp /tmp/sunveil-panel.XXXXXX)
xfce4-panel >"$log" 2>&1 &
panel=$!
cleanup() {
    kill "$panel" 2>/dev/null || true
    wait "$panel" 2>/dev/null || true
    rm -f "$log"
}
trap cleanup EXIT

host_registered() {
    gdbus call --session --dest org.kde.StatusNotifierWatcher \
        --object-path /StatusNotifierWatcher \
        --method org.freedesktop.DBus.Properties.Get \
        org.kde.StatusNotifierWatcher IsStatusNotifierHostRegistered 2>/dev/null | grep -q true
}
for _ in $(seq 1 600); do
    host_registered && break
    sleep 0.1
done
if ! host_registered; then
    echo "xfce4-panel hosts no StatusNotifierItems:" >&2
    cat "$log" >&2
    exit 1
fi

"$@"
