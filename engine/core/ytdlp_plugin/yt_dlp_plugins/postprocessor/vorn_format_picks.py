# Resolves format selectors inside the run that reads a link's metadata.
#
# By then the formats are sorted in the site's own order: an extractor may set sort fields of its own,
# which a record written out and read back no longer carries, so only this run can tell which streams a
# later download of the same link takes. The selectors arrive as a JSON list in the environment
# variable VORN_FORMAT_SELECTORS; the answer is the record's key "vorn_format_picks", mapping each
# selector to the ids of the formats it picks ([] when it picks nothing, null when yt-dlp refused it).
# Nothing here may fail the run: the metadata matters more than any estimate.
import json
import os

from yt_dlp.postprocessor.common import PostProcessor

PICKS_KEY = 'vorn_format_picks'


class VornFormatPicksPP(PostProcessor):
    def run(self, info):
        try:
            picks = self._picks(info)
        except Exception:
            picks = None
        if picks is not None:
            info[PICKS_KEY] = picks
        return [], info

    def _picks(self, info):
        formats = info.get('formats')
        if not formats:
            return None
        try:
            selectors = json.loads(os.environ.get('VORN_FORMAT_SELECTORS') or '[]')
        except ValueError:
            return None
        if not isinstance(selectors, list):
            return None
        # The context yt-dlp builds for the selection of this very run.
        ctx = {
            'formats': formats,
            'has_merged_format': any('none' not in (f.get('acodec'), f.get('vcodec')) for f in formats),
            'incomplete_formats': (
                all(f.get('vcodec') != 'none' and f.get('acodec') == 'none' for f in formats)
                or all(f.get('vcodec') == 'none' and f.get('acodec') != 'none' for f in formats)),
        }
        picks = {}
        for spec in selectors:
            if not isinstance(spec, str):
                continue
            try:
                picked = next(iter(self._downloader.build_format_selector(spec)(dict(ctx))), None)
            except Exception:
                picks[spec] = None
                continue
            streams = [] if picked is None else (picked.get('requested_formats') or [picked])
            picks[spec] = [f.get('format_id') for f in streams]
        return picks
