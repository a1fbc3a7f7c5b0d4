// Appended to a copy of the report page by report_browser_test.sh: measures
// the page as laid out at the window's width and writes the result into
// a "measure" element for --dump-dom. Folded tables are opened first, so that
// the widest state of the page is measured.
(function () {
  var de = document.documentElement;
  document.querySelectorAll('details').forEach(function (d) { d.open = true; });
  var res = {width: window.innerWidth, scroll: de.scrollWidth, client: de.clientWidth,
             rows: 0, overlaps: [], clipped: [], links: 0, broken_links: [], sortable_foot: []};
  document.querySelectorAll('.bars').forEach(function (chart) {
    var id = chart.parentNode.id, previous = null;
    chart.querySelectorAll('.row').forEach(function (row) {
      res.rows++;
      var label = row.querySelector('.label'), track = row.querySelector('.track'), value = row.querySelector('.value');
      var l = label.getBoundingClientRect(), t = track.getBoundingClientRect(), v = value.getBoundingClientRect();
      var what = id + ': ' + row.title.slice(0, 60);
      if (l.right > t.left + 0.5 || t.right > v.left + 0.5) res.overlaps.push('label, bar, value: ' + what);
      if (previous && l.top < previous.bottom - 0.5) res.overlaps.push('rows: ' + what);
      if (v.right > de.clientWidth + 0.5 || l.left < -0.5) res.clipped.push('outside the window: ' + what);
      if (label.scrollWidth > label.clientWidth + 1 || value.scrollWidth > value.clientWidth + 1)
        res.clipped.push('cut: ' + what);
      if (label.textContent.length === 0 || value.textContent.length === 0) res.clipped.push('empty: ' + what);
      previous = l;
    });
  });
  document.querySelectorAll('nav#contents a').forEach(function (a) {
    res.links++;
    var target = a.getAttribute('href').slice(1);
    if (!document.getElementById(target)) res.broken_links.push(target);
  });
  // Sorting leaves the foot (a Total row) where it is.
  document.querySelectorAll('table.sortable').forEach(function (table) {
    if (!table.tFoot) return;
    var before = table.tFoot.textContent;
    table.tHead.rows[0].cells[table.tHead.rows[0].cells.length - 1].click();
    if (table.rows[table.rows.length - 1].parentNode !== table.tFoot || table.tFoot.textContent !== before)
      res.sortable_foot.push(table.id);
  });
  var pre = document.createElement('pre');
  pre.id = 'measure';
  pre.textContent = JSON.stringify(res);
  document.body.appendChild(pre);
})();
