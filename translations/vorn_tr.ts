<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264 (en uyumlu)</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>Herhangi biri (mevcut en iyi)</translation>
    </message>
    <message>
        <source>96 kbps</source>
        <translation>96 kbps</translation>
    </message>
    <message>
        <source>128 kbps</source>
        <translation>128 kbps</translation>
    </message>
    <message>
        <source>192 kbps</source>
        <translation>192 kbps</translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation>256 kbps</translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation>320 kbps</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>Mevcut en iyi</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC (en uyumlu)</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus (en iyi kalite)</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>Bir SponsorBlock sunucusunun adresini yazın, örneğin %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>Bu bir web adresi değil; https:// ile başlamalı ve bir sunucu belirtmeli.</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>tüm altyazılar</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>altyazı %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>tüm altyazılar SRT olarak</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>altyazı %1, SRT olarak</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>tüm altyazılar VTT olarak</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>altyazı %1, VTT olarak</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>etiketler ve kapak</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>etiket yok</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>bölümlere ayrılır</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock: işaretle</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock: kaldır</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>%1 altyazıları dosyanın yanında bırakıldı: dosyaya eklenemedi</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>altyazılar: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>dosyanın yanındaki altyazılar: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>SponsorBlock bölümleri kaldırıldı (%1)</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>ayrılacak bölüm yok</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>1 bölüme ayrıldı</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>%n bölüme ayrıldı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>Bölüm olarak işaretle</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>Dosyanın içine</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>Yanına, SRT olarak</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>Yanına, VTT olarak</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, otomatik</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>Bu çerez dosyası artık yok – yeniden seçin.</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>Bu çerez dosyası okunamıyor – açma izniniz olup olmadığını denetleyin.</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>Bu dosya, bir çerez dosyası olamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>Bu bir Netscape çerez dosyası değil – bir cookies.txt tarayıcı eklentisiyle dışa aktarın.</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>Bu çerez dosyasında hiç çerez yok – oturum açıkken yeniden dışa aktarın.</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>İndirildi: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>İndirme başarısız: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Pencereyi göster</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>Video URL&apos;si</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>Yüklü video yok</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Video başlığı</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>Bir bağlantı yapıştırın ve Yükle&apos;ye basın</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>Yükleyen ve süre</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Video kalitesi</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video kodeği</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Ses kalitesi</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Ses kodeği</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>Yalnızca ses (görüntü yok)</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>Bir aralık kesin – tutamaçları sürükleyin</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Videonun tamamı</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>Kırpmak için bir video yükleyin</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>Tahmini boyut</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Kayıt yeri</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>İndirme ilerlemesi</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>Oynatma listesindeki videolar</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>1 videoyu indir</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>%n videoyu indir</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>Adsız oynatma listesi</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Oynatma listesi · 1 video</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Oynatma listesi · %n video</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>resim yok</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>süre: %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>bu video için önizleme karesi yok</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>bu video için kullanılamıyor</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC ve WAV her biti korur, bu yüzden seçilecek bit hızı yok</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>İndirme kuyruğu okunamadı; kuyruk boş başlıyor.</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>İndirme kuyruğu okunamadı ve %1 olarak kenara ayrıldı; kuyruk boş başlıyor.</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>Kaydedilmiş 1 indirme okunamadı.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>Kaydedilmiş %n indirme okunamadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>Kaydedilmiş 1 indirme okunamadı; kuyruk dosyası %1 olarak saklandı.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>Kaydedilmiş %n indirme okunamadı; kuyruk dosyası %1 olarak saklandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>bekliyor</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>durduruluyor</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>%1 noktasında duraklatıldı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Listeden kaldır</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>Aynı anda %1</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>Başlangıçta sürdür: açık</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>Başlangıçta sürdür: kapalı</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>Burada henüz bir şey yok. Başlattığınız indirmeler bu listede görünür.</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: bulunamadı</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1 (%2 tarafından güncel tutuluyor)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1 (programın yanında)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1 (sistem paketi)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1 (PATH üzerinde bulundu)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>JavaScript çalışma ortamı: yok (bazı YouTube videoları yüklenmeyebilir)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>JavaScript çalışma ortamı: %1 (güncel tutuluyor)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript çalışma ortamı: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp zaten güncelleniyor.</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>yt-dlp, indirme bittiğinde güncellenecek.</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp güncelleniyor...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1, %2 sürümüne güncellendi</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 güncel</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1 güncel (%2)</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1 güncellenmedi: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>Oynatma listesindeki videolar</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 / %2 seçili</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>kullanılamıyor</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>Adsız video</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>kullanılamıyor: gizli ya da site tarafından kaldırılmış</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>yalnızca ses</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>İndirme boyutu: yaklaşık %1 MB     (%2, aralık: %3)</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>İndirme boyutu: ~%1 MB     (%2, videonun tamamı)</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>Tahmini boyut: kullanılamıyor</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>Tahmini boyut: önce bir video yükleyin</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>İndirme boyutu: ~%1 MB     (%2, SponsorBlock kesitleri olmadan %3)</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>Tarayıcı çalışırken çerezlerini kilitli tutar – tarayıcıyı kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>Tarayıcının çerezleri bu programın erişemediği bir anahtarla kilitli – bunun yerine Firefox ya da bir çerez dosyası kullanın.</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>Bu tarayıcı profili artık yok – Seçenekler&apos;de başka birini seçin.</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>Bu dosya çerez dosyası olarak okunamıyor – yeniden dışa aktarın ya da Seçenekler&apos;de başka birini seçin.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>Site bot olmadığınızdan emin olmak istiyor; oturum açılmış bir tarayıcı bunu gösterir.</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>Bu videoda yaş sınırı var, bu yüzden oturum açılmış bir tarayıcı gerekiyor.</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>Bu video kanal üyelerine özel, bu yüzden bir üyenin oturum açtığı tarayıcı gerekiyor.</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>Bu video gizli, bu yüzden onu yalnızca görme izni olan bir hesap yükleyebilir.</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>Bu video bu ülkede engellenmiş.</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>Bu kalite bu video için sunulmuyor.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>Orada video bulunamadı – motorun bu sürümü o siteyi desteklemiyor.</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>Bu video oturum açmayı gerektiriyor, bu yüzden oturum açılmış bir tarayıcı olmadan okunamaz.</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>Bu video artık kullanılamıyor.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>Siteye ulaşılamadı. İnternet bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>Bu bağlantı yüklenemedi: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>Bu bir bağlantıya benzemiyor. Tam bir web adresi yapıştırın.</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>Oturum açılmasını isteyen siteler için seçtiğiniz tarayıcının çerezleri, tarayıcının onları sakladığı yerden okunur.</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>Oturum açma</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>Pencere öne geldiğinde panoda yeni bir bağlantı varsa durum satırı onu yüklemeyi önerir.</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>Kopyaladığım bağlantıyı öner</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>Bölümler, etiketler ve kapak resmi</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>Sitedeki bölümler; başlık, yükleyen, tarih ve açıklama; kapak olarak da küçük resim.</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>Ses dosyalarına ekle</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>Video dosyalarına ekle</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>Her bölüm için numarası ve başlığıyla adlandırılan ayrı bir dosya, videonun adını taşıyan bir klasörde.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Bölümlere ayır</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>Bir bağlantı yapıştırın, önizleyin, istediğiniz kısmı kırpın ve seçtiğiniz kalite ve kodekle indirin.</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>Bu, her URL&apos;den indirme yapan bir program değildir.</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>Bağlantılar, yaklaşık 1800 medya sitesini destekleyen yt-dlp ile okunur: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud ve çok daha fazlası.</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>Bir dosyaya doğrudan bağlantı (.zip ya da PDF gibi) kabul edilmez. Program okuyamadığı bir bağlantıyı yine de denemek yerine bunu size söyler.</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>İndirme bitince bildir</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Otomatik güncelle</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Şimdi güncelle</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>İndiriliyor... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>Birleştiriliyor / dönüştürülüyor...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>ses</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>Tamamlandı – %1, %2-%3 aralığı tam kesildi, yalnızca uçlar yeniden kodlandı</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>Tamamlandı – %1, %2-%3 aralığı tam kesim için yeniden kodlandı</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>Tamamlandı – ses şuraya kaydedildi: %1</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>bu kodek için en yüksek kalite %1p idi</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>Tamamlandı – %1   video: %2   ses: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>kaydedilecek klasör yok</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>bu adda bir dosya zaten var</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>%1 klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>Bu kalite bu video için sunulmuyor – bunun yerine %1p deneniyor.</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp kaydedilen bir dosya bildirmeden bitti</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>kaydedilen dosya eksik: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>Kesiliyor...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>dosya seçilen klasörün dışına kaydedildi: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>SponsorBlock&apos;a ulaşılamadı: hiçbir kesit işaretlenmedi veya kaldırılmadı</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>ses %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>aralık %1-%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>sırada</translation>
    </message>
    <message>
        <source>running</source>
        <translation>sürüyor</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>duraklatıldı</translation>
    </message>
    <message>
        <source>done</source>
        <translation>tamamlandı</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>başarısız</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>iptal edildi</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>Program, seçtiğiniz dili bir sonraki açılışından itibaren kullanır.</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>&quot;%1&quot; programın yükleyebileceği bir bağlantı değil.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 okunamadı.</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1, bir bağlantı dosyası olamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 bir bağlantı ya da bağlantı dosyası değil.</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>%1 içinde bağlantı yok.</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>Bırakılan içerikte bağlantı yok.</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>Yükleme ve indirme artık oturum açmadan yapılıyor.</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>Yükleme ve indirme bundan sonra %1 ile oturum açarak yapılacak.</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>Çerez dosyası seçin</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Çerez dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> Motoru güncelle</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>Kopyalanan bağlantıyı yükle</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>Buraya bırakılacak bir bağlantı yok</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>Bağlantıyı yüklemek için bırakın</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>Yüklendi. Bu video bir oynatma listesinde – tüm listeyi yüklemek için tıklayın</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>Program zaten başka bir pencerede açık; burada başlatılan indirmeler bir sonraki sefere saklanmaz.</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>%1 sürümü çıktı – indirmek için tıklayın</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Kayıt yeri</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>İndirmeler, %n tanesi sürüyor</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>URL yok</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>Önce bir bağlantı yapıştırın.</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>%n bağlantıyı kuyruğa eklemek için bırakın</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>Proxy çalışıyor: bir test sayfası onun üzerinden geldi.</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>Proxy üzerinden hiçbir şey gelmedi: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>Dil kaydedilemedi; program şu anki dilinde başlayacak.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>Seçenekler kaydedilemedi; değişiklik yalnızca program kapanana kadar geçerli.</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>Yükleyen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>Listedeki sıra</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Oynatma listesi adı</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} bir alan değil; alanlar şunlardır: %2.</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>Her { için bir } gerekir ve aralarında alanlardan biri bulunmalıdır.</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>Ad başka bir klasörden başlayamaz: dosyalar her zaman seçtiğiniz klasöre kaydedilir.</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>Ad yalnızca noktalardan oluşan bir klasör adı içeremez; bu, seçtiğiniz klasörün dışına çıkmaya yol açar.</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>Her / işaretinin iki yanında da bir klasör adı olmalıdır.</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>Her videonun kendi dosyası olması için adda {title} ya da {id} bulunmalıdır.</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Dosya adları</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>Süslü parantez içindeki alanlar videonun kendi değerlerini alır; / işareti seçilen klasörün içinde bir klasör oluşturur.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>%1 alanını ekle</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>Alacağı adı görmek için bir video yükleyin.</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>Yüklenen video şu adla kaydedilir: %1</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>İleti yarıda kesildi.</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>İleti, bir bağlantının olabileceğinden daha büyük.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>İleti bir JSON nesnesi değil.</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>İletide programın yükleyebileceği bir bağlantı yok.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Program başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1 (ölçülen en iyi)</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>Proxy adresi bir sunucu ve bir porttan oluşur, örneğin socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>Proxy portu 1 ile 65535 arasında bir sayıdır.</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>Kullanıcı adı ve parola isteyen bir proxy henüz kullanılamaz: bu bilgiler açık metin olarak saklanırdı.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>Her indirme için, KB/s yazmadığınız sürece MB/s cinsinden; sınır yoksa boş bırakın.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sınır yok</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Hız sınırı</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>10 KB/s ile 10 GB/s arasında bir hız yazın, örneğin 2 MB/s ya da 500 KB/s.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test et</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>Proxy&apos;yi test et</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>Test etmek için bir proxy adresi yazın.</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>Sitenin çok sayıda küçük parça hâlinde sunduğu videolar için: aynı anda birkaç parça indirmek, her parçadan önceki beklemeyi gizler.</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Eşzamanlı parça</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>Proxy deneniyor...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>Proxy adresi http:// ya da socks5:// ile başlar.</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>Proxy&apos;nin portunu iki nokta üst üsteden sonra ekleyin, örneğin socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>Motor bir proxy&apos;ye https:// üzerinden bağlanamaz; bu yüzden proxy&apos;nin http:// ya da socks5:// adresini yazın.</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>Sunucu ve port ile http ya da socks5; doğrudan bağlanmak için boş bırakın.</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>ad %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>en fazla %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>proxy üzerinden</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>aynı anda 1 parça</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>aynı anda %n parça</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::OutputSection</name>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>MKV</source>
        <translation>MKV</translation>
    </message>
    <message>
        <source>WebM</source>
        <translation>WebM</translation>
    </message>
    <message>
        <source>As the audio codec</source>
        <translation>Ses kodeğine göre</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC (kayıpsız)</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV (kayıpsız)</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 her yerde oynatılır, MKV her kodeği taşır; WebM yalnızca Opus sesli VP9 ya da AV1 video taşır, bu yüzden formdaki kodekler bunlar olmalıdır.</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>Video kapsayıcısı</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>Ses indirmeleri için. FLAC ve WAV her biti korur, bu yüzden formdaki ses kalitesi onlar için bir şey değiştirmez.</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Ses biçimi</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>1 video</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>Seçili video yok</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%1 (%2 videonun süresi biliniyor)</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>1 indirme hâlâ sürüyor. Durdurup çıkılsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>%n indirme hâlâ sürüyor. Durdurup çıkılsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>Durdur ve çık</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>İndirmeye devam et</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>yt-dlp kurulu değil. yt-dlp.exe dosyasını bu programın yanına koyun ya da &quot;pip install yt-dlp&quot; ile kurun.</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>yt-dlp kurulu değil. Paket yöneticinizle kurun (örneğin &quot;apt install yt-dlp&quot;).</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>1 bağlantı kuyruğa eklendi</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>Bu oynatma listesi boş – içinde indirilecek bir şey yok.</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>Oynatma listesi yükleniyor...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>Video bilgileri yükleniyor...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>Yüklendi. Kırpmak için tutamaçları sürükleyin, ardından İndir&apos;e basın.</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>Yüklendi, ancak bu oynatma listesindeki tüm videolar gizli ya da kaldırılmış.</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>Yüklendi. Videoları seçin, ardından İndir&apos;e basın.</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>Kuyruğa eklendi – süren bir indirme bitince başlayacak</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>%n bağlantı kuyruğa eklendi</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>Önce en az bir video seçin.</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>%1 kuyruğa eklendi, klasör: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 video</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>%n video</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM yalnızca VP9 ya da AV1 video taşır: video kodeği olarak bunlardan birini ya da Seçenekler&apos;de MP4 veya MKV&apos;yi seçin.</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM yalnızca Opus ses taşır: ses kodeği olarak Opus&apos;u ya da Seçenekler&apos;de MP4 veya MKV&apos;yi seçin.</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>Ayarlarınız okunamadı; varsayılanlar kullanılıyor.</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>Ayarlarınız okunamadı ve %1 olarak kenara ayrıldı; varsayılanlar kullanılıyor.</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>Çerez dosyası: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (bulunamadı)</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>çerez dosyası</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>hiçbir şey</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>%1 ile oturum açarak yeniden dene</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>Çerez dosyasıyla yeniden dene</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>Çerez dosyasıyla indirildi – oturum açmaya bununla devam etmek için tıklayın</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>Çerez dosyasıyla yüklendi – oturum açmaya bununla devam etmek için tıklayın</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>%1 ile oturum açılarak indirildi – oturum açmaya bununla devam etmek için tıklayın</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>%1 ile oturum açılarak yüklendi – oturum açmaya bununla devam etmek için tıklayın</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>Çerez dosyası...</translation>
    </message>
</context>
<context>
    <name>vorn::SponsorBlockSection</name>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Parts of YouTube videos that viewers marked as sponsors, reminders and the like.</source>
        <translation>YouTube videolarının, izleyicilerin sponsor, hatırlatma ve benzeri olarak işaretlediği kısımları.</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>SponsorBlock kesitleri</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>SponsorBlock sunucusu</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Kendi tanıtımı</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Etkileşim hatırlatması</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Kapanış</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>Konu dışı müzik</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Dolgu</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>Sitenin tüm altyazıları</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>bu video için sunulmuyor</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Altyazı dili</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>Altyazı konumu</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>Yüklenen videonun dilleri; önce sitenin kendi altyazıları.</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>Dillerinden birini seçmek için bir video yükleyin.</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Nereye</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>Bu program hakkında</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirmeler</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Koyu temaya geç</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Açık temaya geç</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
